#include "exchange/sheet_link.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

static void initSheetLinkResources() { Q_INIT_RESOURCE(sheet_link); }

QString SheetLink_PipeName()
{
    QString account;
    QString id;
#ifdef Q_OS_UNIX
    const uid_t uid = getuid();
    id = QString::number(uid);
    if (const passwd* pw = getpwuid(uid))
        account = QString::fromLocal8Bit(pw->pw_name);
#endif
    if (account.isEmpty())
        account = qEnvironmentVariable("USERNAME", qEnvironmentVariable("USER"));
    const QByteArray hash =
        QCryptographicHash::hash(account.toUtf8(), QCryptographicHash::Sha256).toHex().left(12);
    return QStringLiteral("lexmera-%1-%2").arg(id, QString::fromLatin1(hash));
}

bool Spreadsheet_IsLibreOffice(const QString& programPath)
{
    static const QStringList names{QStringLiteral("soffice"), QStringLiteral("soffice.bin"),
                                   QStringLiteral("libreoffice"), QStringLiteral("localc"),
                                   QStringLiteral("scalc")};
    const auto known = [](const QString& path) {
        QString name = QFileInfo(path).fileName().toLower();
        if (name.endsWith(QLatin1String(".exe")))
            name.chop(4);
        return !name.isEmpty() && names.contains(name);
    };
    if (programPath.isEmpty())
        return false;
    return known(programPath) || known(QFileInfo(programPath).canonicalFilePath());
}

QStringList Spreadsheet_StartArguments(const QString& programPath, const QString& pipeName)
{
    if (!Spreadsheet_IsLibreOffice(programPath))
        return {};
    return {QStringLiteral("--accept=pipe,name=%1;urp;").arg(pipeName), QStringLiteral("--calc")};
}

struct UnoSheetLink::Helper {
    QTemporaryDir dir; // private to the user: the script is run from nowhere else
    QProcess process;
    QByteArray pending;
};

UnoSheetLink::UnoSheetLink(const QString& pipeName) : UnoSheetLink(pipeName, Options()) {}

UnoSheetLink::UnoSheetLink(const QString& pipeName, const Options& options)
    : pipe_(pipeName), options_(options)
{
}

UnoSheetLink::~UnoSheetLink() { stopHelper(); }

void UnoSheetLink::close() { stopHelper(); }

void UnoSheetLink::stopHelper()
{
    if (!helper_)
        return;
    QProcess& p = helper_->process;
    if (p.state() != QProcess::NotRunning) {
        p.closeWriteChannel();
        if (!p.waitForFinished(2000)) {
            p.kill();
            p.waitForFinished(2000);
        }
    }
    helper_.reset();
}

bool UnoSheetLink::open(const QString& sheetName)
{
    close();
    clearFailure();
    helper_ = std::make_unique<Helper>();
    QString script = options_.script;
    if (script.isEmpty()) {
        initSheetLinkResources();
        if (!helper_->dir.isValid())
            return fail(SheetLinkError::Other, 1, helper_->dir.errorString());
        script = helper_->dir.filePath(QStringLiteral("sheet_link.py"));
        if (!QFile::copy(QStringLiteral(":/exchange/sheet_link.py"), script))
            return fail(SheetLinkError::Other, 1,
                        QStringLiteral("The link helper could not be written."));
    }
    QProcess& p = helper_->process;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(options_.python, {script, pipe_});
    if (!p.waitForStarted(options_.startTimeoutMs))
        return fail(SheetLinkError::Other, int(p.error()) + 1, p.errorString());
    QStringList fields;
    if (!request(QString(), fields, options_.startTimeoutMs))
        return false;
    if (fields.value(0) != u"ready")
        return fail(SheetLinkError::Other, 1, fields.join(QLatin1Char(' ')));
    const QByteArray name = QJsonDocument(QJsonArray{sheetName}).toJson(QJsonDocument::Compact);
    // The name travels as JSON inside the request, never as an argument of any command.
    if (!request(QStringLiteral("sheet\t") + QString::fromUtf8(name.mid(1, name.size() - 2)),
                 fields, options_.timeoutMs))
        return false;
    return true;
}

bool UnoSheetLink::readRow(int row, const QList<int>& columns, QStringList& texts)
{
    texts.clear();
    if (!helper_)
        return fail(SheetLinkError::NoAnswer);
    QString line = QStringLiteral("row\t") + QString::number(row);
    for (int c : columns)
        line += QLatin1Char('\t') + QString::number(c);
    QStringList fields;
    if (!request(line, fields, options_.timeoutMs))
        return false;
    const QJsonDocument doc = QJsonDocument::fromJson(fields.value(1).toUtf8());
    const QJsonArray cells = doc.array();
    if (!doc.isArray() || cells.size() != columns.size())
        return fail(SheetLinkError::Other, 1, QStringLiteral("The link sent no cells."));
    for (const auto& cell : cells)
        texts.append(cell.toString());
    return true;
}

bool UnoSheetLink::request(const QString& line, QStringList& fields, int timeoutMs)
{
    QProcess& p = helper_->process;
    if (!line.isEmpty()) {
        p.write(line.toUtf8() + '\n');
    }
    const QDeadlineTimer deadline(timeoutMs);
    qsizetype end = -1;
    while ((end = helper_->pending.indexOf('\n')) < 0) {
        if (p.state() == QProcess::NotRunning && p.bytesAvailable() == 0) {
            const QString why = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
            helper_.reset();
            return fail(SheetLinkError::Other, 1,
                        why.isEmpty() ? QStringLiteral("The link helper ended.") : why.right(400));
        }
        if (deadline.hasExpired()) {
            // A stopped program never answers; the helper goes, and the next import starts anew.
            p.kill();
            p.waitForFinished(2000);
            helper_.reset();
            return fail(SheetLinkError::TimeOut);
        }
        if (p.bytesAvailable() == 0)
            p.waitForReadyRead(int(qMin<qint64>(deadline.remainingTime(), 200)));
        helper_->pending += p.readAllStandardOutput();
    }
    const QByteArray answer = helper_->pending.left(end);
    helper_->pending.remove(0, end + 1);
    fields = QString::fromUtf8(answer).split(QLatin1Char('\t'));
    if (fields.value(0) == u"error") {
        const QString kind = fields.value(1);
        if (kind == u"noanswer") {
            close();
            return fail(SheetLinkError::NoAnswer);
        }
        if (kind == u"nosheet")
            return fail(SheetLinkError::NoSheet);
        const QJsonDocument doc = QJsonDocument::fromJson("[" + fields.value(2).toUtf8() + "]");
        return fail(SheetLinkError::Other, 1, doc.array().at(0).toString());
    }
    return true;
}
