#include "frame/instance_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

InstanceLock::InstanceLock(const QString& programName, const QString& programDir)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    const QByteArray key = QCryptographicHash::hash(QDir::cleanPath(programDir).toLower().toUtf8(),
                                                    QCryptographicHash::Sha1)
                               .toHex()
                               .left(16);
    fileName_ = folder + QLatin1Char('/') + programName + QLatin1Char('-') +
                QString::fromLatin1(key) + QStringLiteral(".lock");
}

InstanceLock::~InstanceLock() { delete lock_; }

bool InstanceLock::tryLock()
{
    if (lock_ && lock_->isLocked())
        return true;
    delete lock_;
    lock_ = new QLockFile(fileName_);
    // A running instance never goes stale by age; a crashed one is detected by its process.
    lock_->setStaleLockTime(0);
    return lock_->tryLock(0);
}
