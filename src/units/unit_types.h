#pragma once
// The shared in-memory types of a unit: main entries with their sub entries, and the
// unit's properties.

#include <QList>
#include <QString>

struct SubItem {
    QString Foreign;
    QString Native;
    QString Pronunciation;
    QString Comments;
    // A slot whose Foreign and Native are both empty counts as no entry.
    bool isFree() const { return Foreign.isEmpty() && Native.isEmpty(); }
};

// Two free sub slots, shared until one is written: a list of many main entries costs no
// allocation per entry for them.
QList<SubItem> SubItems_TwoFree();

struct MainVoc {
    QString Foreign;
    QString Native;
    QString Pronunciation;
    QString Comments;
    QList<SubItem> SubItems = SubItems_TwoFree();
    bool isFree() const { return Foreign.isEmpty() && Native.isEmpty(); }
};

// The entry list: both levels always keep at least two slots.
struct EntryList {
    QList<MainVoc> items{MainVoc(), MainVoc()};
    // Back to two empty main entries with two empty sub entries each.
    void reset() { items = {MainVoc(), MainVoc()}; }
    // The number of main entries that are not free slots.
    int countMain() const;
};

struct UnitProperties {
    QString Description;
    QString Hints; // line breaks as "\n"
    QString Created = QStringLiteral("00.00.0000");
    QString LastTest = QStringLiteral("00.00.0000");
};
