#pragma once
// The hand-over from the assistant to the main program (params.txt): the user to log in
// with the digest of his password, and the units to test and to learn.

#include <QString>
#include <QStringList>

struct HandOver {
    QString userName;
    QString passwordDigest;
    QStringList learnList{QString()};
    QStringList testList{QString()};

    // Back to no user and empty lists.
    void clear() { *this = HandOver(); }
};
