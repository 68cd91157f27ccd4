#pragma once
// The LangText table: the numbered texts of the loaded language pack.

#include <QString>
#include <QStringList>

class LangTable {
public:
    QString text(int number) const
    {
        return number >= 0 && number < texts_.size() ? texts_.at(number) : QString();
    }
    bool has(int number) const { return number >= 0 && number < texts_.size(); }
    int size() const { return int(texts_.size()); }
    // The table ends at `number`: higher texts are dropped, missing lower ones are empty.
    void resizeToEndAt(int number) { texts_.resize(number + 1); }
    void set(int number, const QString& text) { texts_[number] = text; }
    void clear() { texts_.clear(); }

    QString ID;
    QString Compatibility;
    QString Copyright;

private:
    QStringList texts_;
};
