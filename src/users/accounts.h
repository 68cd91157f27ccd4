#pragma once
// Accounts and their passwords: the digest, the password checks of the login and of the
// account removal, and the creation of a user's folders. Shared with the assistant.

#include <QString>
#include <functional>

class Program;
struct UserRecord;

// The salted one-way digest (Argon2id) as one line of printable text, starting with
// "$argon2id$" and holding neither "?" nor "|". Empty when it could not be computed (the
// failure has been reported).
QString Password_Digest(const QString& password);
// True for a stored value in digest form; anything else is a plain password from an
// older installation.
bool Password_IsDigest(const QString& stored);
// A typed password against a stored value: a digest is verified, a plain password is
// compared as text. An empty typed password never matches.
bool Password_Matches(const QString& stored, const QString& typed);
// A digest carried by the hand-over: it must equal the stored digest. A plain stored
// password is never matched this way, so the hand-over never carries a clear password.
bool Password_MatchesHandOver(const QString& stored, const QString& handedDigest);
// Password_Matches, and on a match a plain stored password is replaced by its digest in
// the record (written by the next Settings_SaveAll).
bool User_CheckPassword(UserRecord& user, const QString& typed);

// Number of the account with exactly this name (case counts), 0 when none.
int Users_GetIndex(const QString& name);

// What the login offers as the password of the named account.
struct LoginCredential {
    enum class Kind {
        Typed,         // secret: the text of the password box
        SavedPassword, // the box shows the placeholder of the account savedFor
        HandOver,      // secret: the digest carried by the hand-over
    };
    Kind kind = Kind::Typed;
    QString secret;
    int savedFor = 0;
};

// The login's decision when OK is pressed. The name is trimmed; an existing account
// checks the credential (LangText 37 when it fails); otherwise a new account is offered
// for a name that can be a folder (LangText 12 when not): `confirmPassword` asks for the
// password again (empty when cancelled), and a mismatch gives LangText 29. True sets
// CurrentUser; a new account has been appended, or a plain stored password replaced by
// its digest, and the settings saved.
bool User_Valid(Program& p, const QString& typedName, const LoginCredential& credential,
                bool savePassword, const std::function<QString()>& confirmPassword);

// Appends a new account with the new-user defaults and returns its number (0 when the
// digest could not be computed).
int Users_Append(Program& p, const QString& name, const QString& password, bool savePassword);

// Sets the password of an account to the digest of `password`; false when the digest
// could not be computed.
bool User_SetPassword(Program& p, int number, const QString& password);

// Creates UsersDir/<Name> and its "options" folder when missing; a failure is reported
// as fatal and gives false.
bool Users_CreateDir(Program& p);

// Removes the logged-in user's account after the password was typed again. A wrong or
// cancelled input gives false without a message. The user's folder stays on disk.
bool User_Delete(Program& p);
