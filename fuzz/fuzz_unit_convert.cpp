// A file of any bytes through the conversion of old units: a converted unit reads as a
// unit of the current format and does not convert again.
#include "fuzz_support.h"
#include "units/unit_convert.h"
#include "units/unit_file.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Program& p = Fuzz_Program();
    static const QString path = Fuzz_Path(QStringLiteral("Users/Anna/old.lxu"));
    // A protected file left by an earlier input would be refused for good.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    Fuzz_WriteFile(path, Fuzz_Bytes(data, size));

    const int before = p.convertedFiles;
    const ConvertOutcome outcome = FileLXU_ConvertToRecentVersion(path);
    Fuzz_Check((outcome == ConvertOutcome::Converted) == (p.convertedFiles == before + 1),
               "the counter rises exactly for a converted unit");
    if (outcome != ConvertOutcome::Converted)
        return 0;
    QFile f(path);
    const QByteArray once = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    f.close();
    Fuzz_Check(FileLXU_GetFormatVersion(path) == Program::UnitFormatVersion(),
               "a converted unit has the current version");
    Fuzz_Check(FileLXU_ConvertToRecentVersion(path) == ConvertOutcome::Current,
               "a converted unit does not convert again");
    const QByteArray twice = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    Fuzz_Check(once == twice, "a current unit is left untouched");
    return 0;
}
