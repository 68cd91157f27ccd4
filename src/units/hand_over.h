#pragma once
// The hand-over from the assistant to the main program (params.txt): the user to log in
// with the digest of his password, and the units to test and to learn with their option
// sheets. One line of groups: "-user:" name "?" digest "|", "-start_learning:" unit "?"
// sheet "|" and "-start_test:" unit "?" sheet "|".

#include <QList>
#include <QString>
#include <QStringView>

// One task: the unit's absolute path (followed by "*" for its list of unknown words) and
// the name of its option sheet.
struct HandOverTask {
    QString unit;
    QString sheet;
    bool operator==(const HandOverTask&) const = default;
};

struct HandOver {
    QString userName; // empty when the hand-over names nobody, or once the login took it
    QString passwordDigest;
    QList<HandOverTask> testTasks;  // key "T" + position from 1
    QList<HandOverTask> learnTasks; // key "L" + position from 1
    // A started task leaves the list.
    bool deleteAfterRun = true;

    bool hasTasks() const { return !testTasks.isEmpty() || !learnTasks.isEmpty(); }
    // No user and no tasks; deleteAfterRun keeps its value (logout).
    void clear()
    {
        const bool keep = deleteAfterRun;
        *this = HandOver();
        deleteAfterRun = keep;
    }
};

// The groups of one hand-over line. Each keyword is looked for case-sensitively, its value
// ends at the first "|" after it, and a found group is taken out of the line before the
// next search (so text on both sides of it joins): first the user once, then every learn
// task, then every test task. A keyword without a "|" after it ends the search for that
// keyword; a value without "?" gives nothing. Linear in the line's length.
HandOver HandOver_Parse(QStringView line);

// One unit of an appointment as the hand-over writer takes it: testType "0" learn, "1"
// test; any other kind is left out of the line.
struct HandOverUnit {
    QString file; // with its trailing "*" for the list of unknown words
    QString sheet;
    QString testType;
};

// The hand-over line for a user and an appointment's units, in their order: a blank,
// "-user:" name "?" digest "| ", then "-start_learning:" or "-start_test:" unit "?" sheet
// "| " per unit. Empty when a value holds a character or keyword the reader would take
// apart differently ("?" or "|" in a name, digest or unit, "|" in a sheet); `refused` then
// names the value.
QString HandOver_Write(const QString& userName, const QString& passwordDigest,
                       const QList<HandOverUnit>& units, QString* refused = nullptr);

// Puts the line into the hand-over file as its only line, replacing a file left from an
// earlier start in one step. The line carries the user's digest, so the file is the
// owner's alone. False with the system's reason when it could not be written.
bool HandOverFile_Write(const QString& path, const QString& line, QString* error = nullptr);
