#include "users/accounts.h"

#include "frame/error_report.h"
#include "frame/file_utils.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/settings_store.h"

#include <QByteArray>
#include <QFileInfo>
#include <sodium.h>

namespace {
const QLatin1String DigestPrefix("$argon2id$");

bool sodiumReady()
{
    // sodium_init() is safe to call again, but once is enough for the whole run.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Compares without an early exit, so the time taken does not tell how much matched.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    return a.isEmpty() || sodium_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

// Dir_Exists also answers true for a file of that name, which cannot hold units.
bool isFolder(const QString& path) { return QFileInfo(path).isDir(); }

// Wipes the bytes of a password copy before the buffer is freed.
void wipe(QByteArray& bytes)
{
    if (!bytes.isEmpty())
        sodium_memzero(bytes.data(), size_t(bytes.size()));
}
} // namespace

QString Password_Digest(const QString& password)
{
    const QString procedure = QStringLiteral("Accounts_Password_Digest()");
    if (!sodiumReady()) {
        ErrorReport(QStringLiteral("Cannot compute the password digest."), procedure,
                    QStringLiteral("Error #51: Internal error"), false);
        return {};
    }
    QByteArray plain = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const int rc =
        crypto_pwhash_str(out, plain.constData(), quint64(plain.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE);
    wipe(plain);
    if (rc != 0) {
        ErrorReport(QStringLiteral("Cannot compute the password digest."), procedure,
                    QStringLiteral("Error #7: Out of memory"), false);
        return {};
    }
    QString digest = QString::fromLatin1(out);
    // The hand-over separates its fields with "?" and "|", so the digest may hold neither.
    if (!Password_IsDigest(digest) || digest.contains(QLatin1Char('?')) ||
        digest.contains(QLatin1Char('|'))) {
        ErrorReport(QStringLiteral("Cannot compute the password digest."), procedure,
                    QStringLiteral("Error #51: Internal error"), false);
        return {};
    }
    return digest;
}

bool Password_IsDigest(const QString& stored) { return stored.startsWith(DigestPrefix); }

bool Password_Matches(const QString& stored, const QString& typed)
{
    if (typed.isEmpty())
        return false;
    QByteArray plain = typed.toUtf8();
    bool match = false;
    if (Password_IsDigest(stored)) {
        const QByteArray digest = stored.toLatin1();
        match = sodiumReady() && crypto_pwhash_str_verify(digest.constData(), plain.constData(),
                                                          quint64(plain.size())) == 0;
    } else {
        QByteArray old = stored.toUtf8();
        match = sameBytes(old, plain);
        wipe(old);
    }
    wipe(plain);
    return match;
}

bool Password_MatchesHandOver(const QString& stored, const QString& handedDigest)
{
    if (!Password_IsDigest(stored) || !Password_IsDigest(handedDigest))
        return false;
    return sameBytes(stored.toLatin1(), handedDigest.toLatin1());
}

bool User_CheckPassword(UserRecord& user, const QString& typed)
{
    if (!Password_Matches(user.Password, typed))
        return false;
    if (!Password_IsDigest(user.Password)) {
        // Stays plain when the digest fails; the next login tries again.
        const QString digest = Password_Digest(typed);
        if (!digest.isEmpty())
            user.Password = digest;
    }
    return true;
}

int Users_GetIndex(const QString& name)
{
    Program& p = prog();
    for (int n = 1; n <= p.userCount(); ++n)
        if (p.user(n).Name == name)
            return n;
    return 0;
}

bool User_Valid(Program& p, const QString& typedName, const LoginCredential& credential,
                bool savePassword, const std::function<QString()>& confirmPassword)
{
    const QString name = typedName.trimmed();
    const auto wrongPassword = [&p] {
        p.ui().message(LangText(37), MsgIcon::Critical, MsgButtons::Ok);
        return false;
    };

    if (const int number = name.isEmpty() ? 0 : Users_GetIndex(name); number > 0) {
        UserRecord& user = p.user(number);
        const bool wasPlain = !Password_IsDigest(user.Password);
        bool accepted = false;
        switch (credential.kind) {
        case LoginCredential::Kind::SavedPassword:
            accepted = credential.savedFor == number && user.SavePassword == 1;
            // A saved plain password from an older installation is the password itself.
            if (accepted && wasPlain && !user.Password.isEmpty())
                if (const QString digest = Password_Digest(user.Password); !digest.isEmpty())
                    user.Password = digest;
            break;
        case LoginCredential::Kind::HandOver:
            accepted = Password_MatchesHandOver(user.Password, credential.secret);
            break;
        case LoginCredential::Kind::Typed:
            accepted = User_CheckPassword(user, credential.secret);
            break;
        }
        if (!accepted)
            return wrongPassword();
        p.CurrentUser = number;
        user.SavePassword = savePassword ? 1 : 0;
        // A plain password from an older installation must not stay in the store until
        // the program ends: an ending through the error dialog saves nothing.
        if (wasPlain && Password_IsDigest(user.Password))
            Settings_SaveAll(p);
        return true;
    }

    // Only a password typed in the dialog can found an account; a hand-over naming no
    // account is treated like a wrong password.
    if (credential.kind != LoginCredential::Kind::Typed)
        return wrongPassword();

    // The name becomes a folder below UsersDir, so it must be a usable folder name.
    if (name.isEmpty() || !Name_IsValidForPath(name)) {
        p.ui().message(LangText(12), MsgIcon::Critical, MsgButtons::Ok);
        return false;
    }

    const QString confirmation = confirmPassword ? confirmPassword() : QString();
    if (confirmation.isEmpty() || confirmation != credential.secret) {
        p.ui().message(LangText(29), MsgIcon::Critical, MsgButtons::Ok);
        return false;
    }
    const int number = Users_Append(p, name, credential.secret, savePassword);
    if (number == 0)
        return false;
    Settings_SaveAll(p);
    p.CurrentUser = number;
    return true;
}

int Users_Append(Program& p, const QString& name, const QString& password, bool savePassword)
{
    const QString digest = Password_Digest(password);
    if (digest.isEmpty())
        return 0;
    UserRecord r = UserRecord::newUser(name);
    r.Password = digest;
    r.SavePassword = savePassword ? 1 : 0;
    for (FontDescription& f : r.Fonts) {
        f.Name = p.DefaultFont.family();
        f.Bold = p.DefaultFont.bold();
        f.Italic = p.DefaultFont.italic();
        f.Size = p.DefaultFont.pointSize();
    }
    p.UserTable.append(r);
    return p.userCount();
}

bool User_SetPassword(Program& p, int number, const QString& password)
{
    if (number < 1 || number > p.userCount())
        return false;
    const QString digest = Password_Digest(password);
    if (digest.isEmpty())
        return false;
    p.user(number).Password = digest;
    return true;
}

bool Users_CreateDir(Program& p)
{
    const QString procedure = QStringLiteral("FRMLogin_Users_CreateDir()");
    Q_ASSERT(p.CurrentUser >= 1 && p.CurrentUser <= p.userCount());
    const QString name = p.user(p.CurrentUser).Name;
    const QString userDir = p.UsersDir() + QLatin1Char('/') + name;
    // Other accounts of the computer have no business in a user's folder.
    if (!isFolder(userDir) && !System_CreateDir(p.UsersDir(), name, true)) {
        ErrorReport(QStringLiteral("Cannot create user directory!"), procedure, {}, true);
        return false;
    }
    if (!isFolder(userDir + QStringLiteral("/options")) &&
        !System_CreateDir(userDir, QStringLiteral("options"), true)) {
        ErrorReport(QStringLiteral("Cannot create user-option-directory"), procedure, {}, true);
        return false;
    }
    return true;
}

bool User_Delete(Program& p)
{
    const int current = p.CurrentUser;
    if (current < 1 || current > p.userCount())
        return false;
    // Cancel never deletes, whatever the stored password is.
    const std::optional<QString> typed = p.ui().passwordBox(LangText(273), LangText(274));
    if (!typed || !Password_Matches(p.user(current).Password, *typed))
        return false;

    const int oldCount = p.userCount();
    for (int n = current; n < oldCount; ++n)
        p.user(n) = p.user(n + 1);
    Settings_DeleteUserKeys(p, oldCount);
    p.UserTable.removeLast();
    p.ui().message(LangText(275), MsgIcon::Information, MsgButtons::Ok);
    Settings_SaveAll(p);
    return true;
}
