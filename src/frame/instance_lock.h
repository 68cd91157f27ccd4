#pragma once

#include <QString>

class QLockFile;

// Holds the lock that marks this program running for its ProgramDir.
class InstanceLock {
public:
    InstanceLock(const QString& programName, const QString& programDir);
    ~InstanceLock();
    // False when another instance holds the lock.
    bool tryLock();
    QString fileName() const { return fileName_; }

private:
    QString fileName_;
    QLockFile* lock_ = nullptr;
};
