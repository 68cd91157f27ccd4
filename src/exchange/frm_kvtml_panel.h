#pragma once
// The exchange dialog's details for a KVTML import: which of the file's languages is the
// foreign one, and the whole file or one of its lessons. The file is read when it is
// chosen in the list, and read again for the import.

#include "exchange/kvtml.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class frmFileExchange;

class KvtmlPanel : public QWidget {
    Q_OBJECT
public:
    explicit KvtmlPanel(QWidget* parent);

    // The dialog's panel, made in its details area the first time it is asked for.
    static KvtmlPanel& of(frmFileExchange& dialog);
    // Offers the languages and lessons of the file, none for an empty path or a file
    // that is not KVTML.
    void File_Show(const QString& path);
    // The choice as the two lists stand, for the document as the import read it.
    KvtmlChoice choice(const KvtmlDocument& doc) const;

    QLabel* lblLanguage = nullptr;
    QComboBox* cmbLanguage = nullptr;
    QLabel* lblLesson = nullptr;
    QListWidget* lstLessons = nullptr;

private:
    KvtmlDocument doc_;
};

// The format list's hooks: the file clicked, and the import of it as the panel says.
void KvtmlPanel_FileChosen(frmFileExchange& dialog, const QString& path);
UnitLoadResult KvtmlPanel_Import(frmFileExchange& dialog, const QString& path);
