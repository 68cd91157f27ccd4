#include "library/library_ops.h"

#include "editor/editor_unit.h"
#include "frame/clock.h"
#include "frame/date_format.h"
#include "frame/error_report.h"
#include "frame/file_ops.h"
#include "frame/file_utils.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/text_file.h"
#include "frame/user_files.h"
#include "study/frm_result.h"
#include "study/study_state.h"
#include "study/tendency_log.h"
#include "units/unit_convert.h"
#include "units/unit_file.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

const QString kUnitExtension = QStringLiteral(".lxu");
const QString kTwinExtension = QStringLiteral(".lx1");
const QString kOptionsFolder = QStringLiteral("options");

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }
QString quoted(const QString& path) { return QLatin1Char('"') + shown(path) + QLatin1Char('"'); }

// The list of unknown words that travels with a unit.
QString twinOf(const QString& unitPath)
{
    return unitPath.left(unitPath.size() - kUnitExtension.size()) + kTwinExtension;
}

// Listing a large tree or folder lets the window repaint; the dialog is disabled meanwhile.
void processPending() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// The absolute path of the unit of that name in the selected folder.
QString unitPathOf(const LibraryState& state, const QString& name)
{
    return state.selectedFolderPath() + QLatin1Char('/') + name + kUnitExtension;
}

// Stored keys use '\' between folders, so a name holding one would read back as another
// path, perhaps in another user's folder.
bool holdsKeySeparator(const QString& name) { return name.contains(QLatin1Char('\\')); }

int versionMajor(const QString& version) { return version.section(QLatin1Char('.'), 0, 0).toInt(); }

MsgAnswer ask(const QString& text)
{
    return prog().ui().message(text, MsgIcon::Question, MsgButtons::YesNo);
}

void tell(int langText, MsgIcon icon)
{
    prog().ui().message(LangText(langText), icon, MsgButtons::Ok);
}

} // namespace

// ---- Folder tree ----

int FolderTree::findKey(const QString& key) const
{
    for (int i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].Key == key)
            return i;
    return -1;
}

int FolderTree::Files_AddNode(const QString& RecDir)
{
    QString dir = Path_FromStoredKey(RecDir);
    while (dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    if (dir.isEmpty())
        return -1;
    const qsizetype cut = dir.lastIndexOf(QLatin1Char('/'));
    if (cut < 0) {
        if (!nodes_.isEmpty())
            return -1;
        nodes_.append(FolderNode{dir + QLatin1Char('/'), dir, -1, {}});
        return 0;
    }
    const auto relative = [](const QString& path) {
        const QString r = Files_GetRelativeDir(path);
        return r.isEmpty() && !QDir::isAbsolutePath(path) ? path : r;
    };
    const QString parentRelative = relative(dir.left(cut));
    const QString ownRelative = relative(dir);
    if (parentRelative.isEmpty() || ownRelative.isEmpty())
        return -1;
    const int parent = findKey(parentRelative + QLatin1Char('/'));
    const QString key = ownRelative + QLatin1Char('/');
    if (parent < 0 || findKey(key) >= 0)
        return -1;
    const int index = int(nodes_.size());
    nodes_.append(FolderNode{key, dir.mid(cut + 1), parent, {}});
    nodes_[parent].Children.append(index);
    return index;
}

void FolderTree::Files_SortAllNodes()
{
    for (FolderNode& n : nodes_)
        std::sort(n.Children.begin(), n.Children.end(), [this](int a, int b) {
            const QString& x = nodes_[a].Text;
            const QString& y = nodes_[b].Text;
            const int c = QString::compare(x, y, Qt::CaseInsensitive);
            return c != 0 ? c < 0 : x < y;
        });
}

void FolderTree::renameNode(int index, const QString& text)
{
    // The keys below follow the new name, so later nodes find their parent.
    const std::function<void(int, const QString&)> rekey = [&](int i, const QString& parentKey) {
        nodes_[i].Key = parentKey + nodes_[i].Text + QLatin1Char('/');
        for (int child : nodes_[i].Children)
            rekey(child, nodes_[i].Key);
    };
    nodes_[index].Text = text;
    const int parent = nodes_[index].Parent;
    if (parent < 0) {
        nodes_[index].Key = text + QLatin1Char('/');
        for (int child : nodes_[index].Children)
            rekey(child, nodes_[index].Key);
        return;
    }
    rekey(index, nodes_[parent].Key);
}

QString FolderTree::fullPath(int index) const
{
    QStringList texts;
    for (int i = index; i >= 0 && i < nodes_.size(); i = nodes_[i].Parent)
        texts.prepend(nodes_[i].Text);
    return texts.join(QLatin1Char('/'));
}

QString FolderTree::folderPath(int index) const
{
    return prog().UsersDir() + QLatin1Char('/') + fullPath(index);
}

QString LibraryState::selectedFolder() const
{
    return selectedNode >= 0 && selectedNode < tree.size() ? tree.fullPath(selectedNode)
                                                           : QString();
}

QString LibraryState::selectedFolderPath() const
{
    return selectedNode >= 0 && selectedNode < tree.size() ? tree.folderPath(selectedNode)
                                                           : QString();
}

// ---- The user's folder and its bounds ----

QString Library_UserName()
{
    Program& p = prog();
    if (p.CurrentUser < 1 || p.CurrentUser > p.userCount())
        return {};
    return p.user(p.CurrentUser).Name;
}

QString Library_UserFolder()
{
    const QString name = Library_UserName();
    return name.isEmpty() ? QString() : prog().UsersDir() + QLatin1Char('/') + name;
}

bool Library_IsInsideUserFolder(const QString& path, bool allowUserFolder)
{
    const QString user = Library_UserName();
    return !user.isEmpty() && FolderLimit{user}.allows(path, allowUserFolder);
}

// ---- Loading the tree and the file list ----

bool Files_GetAll(FolderTree& tree, const QString& StartDir)
{
    const QDir dir(StartDir);
    const QFileInfo info(StartDir);
    if (!info.isDir() || !info.isReadable()) {
        const SystemError error = info.exists()
                                      ? SystemError{70, QStringLiteral("Permission denied")}
                                      : SystemError{76, QStringLiteral("Path not found")};
        ErrorReport(QStringLiteral("An error occurred while loading the file structure."),
                    QStringLiteral("frmFileHandler_Files_GetAll(") + shown(StartDir) +
                        QLatin1Char(')'),
                    error.details(), false);
        return false;
    }
    // Linked folders are not followed: a link could loop or lead out of the user's folder.
    const QFileInfoList subs = dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::System |
                                                     QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                                 QDir::Name);
    for (const QFileInfo& sub : subs) {
        if (sub.fileName() == kOptionsFolder || holdsKeySeparator(sub.fileName()))
            continue;
        tree.Files_AddNode(sub.absoluteFilePath());
        processPending();
        if (!Files_GetAll(tree, sub.absoluteFilePath()))
            return false;
    }
    return true;
}

void FileStructure_Load(LibraryState& state)
{
    Status_OutPut(LangText(571));
    state.tree.clear();
    state.selectedNode = -1;
    state.selectedUnit.clear();
    const QString name = Library_UserName();
    if (!name.isEmpty()) {
        state.tree.Files_AddNode(name);
        Files_GetAll(state.tree, Library_UserFolder());
        state.selectedNode = 0;
        state.tree.Files_SortAllNodes();
    }
    Status_OutPut(QString());
}

QList<UnitRow> Files_UnitsGetAll(const QString& folderPath, bool* namesLeftOut)
{
    QList<UnitRow> rows;
    if (namesLeftOut)
        *namesLeftOut = false;
    // Asked once for the folder, not for each unit.
    if (!Library_IsInsideUserFolder(folderPath, true)) {
        ErrorReport(QStringLiteral("An error occurred while converting a file!"),
                    QStringLiteral("frmFileHandler_Files_UnitsGetAll()"),
                    FileOps_OutsideError().details(), false);
        return rows;
    }
    // What a killed save left behind is of no use to anybody.
    TextFile::removeStaleTemporaries(folderPath);
    // Where names keep their case, "Unit.LXU" is no unit of ours: every path built later
    // ends in ".lxu".
    QDir::Filters filters = QDir::Files | QDir::NoSymLinks;
    if (!Folder_IgnoresCase(folderPath))
        filters |= QDir::CaseSensitive;
    const QFileInfoList files = QDir(folderPath)
                                    .entryInfoList({QLatin1Char('*') + kUnitExtension}, filters,
                                                   QDir::Name | QDir::IgnoreCase);
    bool converted = false;
    for (const QFileInfo& file : files) {
        processPending();
        if (holdsKeySeparator(file.fileName())) {
            if (namesLeftOut)
                *namesLeftOut = true;
            continue;
        }
        UnitRow row;
        row.Name = file.fileName().chopped(kUnitExtension.size());
        const QString path = file.absoluteFilePath();
        // One read serves the version check and the header; a file too short or
        // unreadable for it takes the version reader's own report.
        UnitHeadLines head = FileLXU_ReadHeadLines(path, 2);
        const QString version = head.ok ? FileLXU_VersionOfFirstLine(head.lines.first())
                                        : FileLXU_GetFormatVersion(path);
        // The folder passed the check above, and the files listed here are no links.
        if (versionMajor(version) == 0) {
            Status_OutPut(LangText(586));
            converted = true;
            if (FileLXU_ConvertToRecentVersion(path) == ConvertOutcome::Failed) {
                rows.append(row); // reported; the unit can still be renamed or deleted
                continue;
            }
            head = FileLXU_ReadHeadLines(path, 2);
        }
        if (!head.ok) {
            ErrorReport(QStringLiteral("An error occurred while converting a file!"),
                        QStringLiteral("frmFileHandler_Files_UnitsGetAll()"), head.error.details(),
                        false);
            rows.append(row);
            continue;
        }
        const UnitHeaderLine h = Files_ParseHeaderLine(head.lines[1]);
        row.Created = Date_Format(h.Created, DateKind::Date);
        row.LastTest = Date_Format(h.LastTest, DateKind::Date);
        row.Items = h.Count;
        rows.append(row);
    }
    if (converted)
        Status_OutPut(QString());
    return rows;
}

bool FileLXU_CheckIfLX1Available(const QString& folderPath, const QString& name)
{
    const QString twin = folderPath + QLatin1Char('/') + name + kTwinExtension;
    return !name.isEmpty() && Library_IsInsideUserFolder(twin) && File_Exists(twin);
}

UnitPropertyTexts FileLXU_ShowProperties(const QString& selectedFolder, const QString& name)
{
    if (name.trimmed().isEmpty())
        return {};
    const QString path = Files_LibraryUnitPath(selectedFolder, name);
    UnitPropertyTexts t;
    t.Description = FileLXU_GetPropDescription(path);
    if (t.Description.isEmpty())
        t.Description = LangText(572);
    t.Hints = Text_DecodeBreaks(FileLXU_GetPropIntro(path));
    if (t.Hints.isEmpty())
        t.Hints = LangText(573);
    return t;
}

// ---- Tool bar operations ----

bool Files_CreateDir(LibraryState& state)
{
    if (state.selectedNode < 0)
        return false;
    const std::optional<QString> input =
        prog().ui().inputBox(LangText(566), LangText(567), LangText(568));
    if (!input || input->isEmpty())
        return false;
    const QString& name = *input;
    if (!Name_IsValidForListing(name)) {
        tell(569, MsgIcon::Warning);
        return false;
    }
    const QString parent = state.selectedFolderPath();
    const QString target = parent + QLatin1Char('/') + name;
    if (Dir_Exists(target)) {
        tell(570, MsgIcon::Warning);
        return false;
    }
    const auto fail = [&](const SystemError& error) {
        ErrorReport(QStringLiteral("Could not create folder!"),
                    QStringLiteral("frmFileHandler_Files_CreateDir"),
                    error.details() + QStringLiteral("\nSource: ") + quoted(target), false);
        return false;
    };
    if (!Library_IsInsideUserFolder(target))
        return fail(FileOps_OutsideError());
    if (!System_CreateDir(parent, name))
        return false;
    const int node = state.tree.Files_AddNode(target);
    if (node < 0)
        return fail(FileOps_AccessError());
    state.tree.Files_SortAllNodes();
    state.selectedNode = node;
    state.selectedUnit.clear();
    return true;
}

void Files_CutSelectedFile(LibraryState& state)
{
    if (state.selectedNode < 0 || state.selectedUnit.isEmpty())
        return;
    state.clipboard = {Path_GetUserRelative(unitPathOf(state, state.selectedUnit)), ClipMode::Cut};
}

void Files_CopySelectedFile(LibraryState& state)
{
    if (state.selectedNode < 0 || state.selectedUnit.isEmpty())
        return;
    state.clipboard = {Path_GetUserRelative(unitPathOf(state, state.selectedUnit)), ClipMode::Copy};
}

LibraryOpResult Files_PasteSourceFile(LibraryState& state, const QStringList& listedNames)
{
    if (state.clipboard.isEmpty() || state.selectedNode < 0)
        return LibraryOpResult::Stopped;
    QString name = Path_GetFileName(state.clipboard.Path);
    if (name.endsWith(kUnitExtension))
        name.chop(kUnitExtension.size());
    const QString source = prog().UsersDir() + QLatin1Char('/') + state.clipboard.Path;
    const QString target = unitPathOf(state, name);
    const QString sourceTwin = twinOf(source);
    const QString targetTwin = twinOf(target);

    const auto fail = [&](const SystemError& error) {
        ErrorReport(QStringLiteral("File operation could not be finished! ") + error.details(),
                    QStringLiteral("frmFileHandler_Files_PasteSourceFile"),
                    QStringLiteral("Source: ") + quoted(source) +
                        QStringLiteral("; Destination: ") + quoted(target),
                    false);
        return LibraryOpResult::Failed;
    };
    if (!Library_IsInsideUserFolder(source) || !Library_IsInsideUserFolder(target) ||
        !Library_IsInsideUserFolder(sourceTwin) || !Library_IsInsideUserFolder(targetTwin))
        return fail(FileOps_OutsideError());

    const bool same = File_SamePlace(source, target);
    // A unit of that name on disk is asked about even when the list does not show it.
    if (listedNames.contains(name) || (!same && QFileInfo::exists(target))) {
        if (ask(LangText(583) + QStringLiteral(" \"") + name + QStringLiteral("\" ") +
                LangText(584)) != MsgAnswer::Yes)
            return LibraryOpResult::Stopped;
    }
    if (same)
        return LibraryOpResult::Done;
    // Checked before anything is replaced, so a vanished source costs no target.
    if (!QFileInfo(source).isFile())
        return fail(notFoundError());

    const QString targetKey = Path_GetUserRelative(target);
    if (state.clipboard.Mode == ClipMode::Cut) {
        if (const auto e = File_ReplaceWith(source, target, true))
            return fail(*e);
        if (const auto e = File_RemoveIfThere(targetTwin))
            return fail(*e);
        if (QFileInfo::exists(sourceTwin))
            if (const auto e = File_ReplaceWith(sourceTwin, targetTwin, true))
                return fail(*e);
        state.clipboard.clear();
        Tends_DeleteUnit(targetKey);
        Tends_RenameUnit(source, target);
    } else {
        const bool replaced = QFileInfo::exists(target) || QFileInfo::exists(targetTwin);
        if (const auto e = File_ReplaceWith(source, target, false))
            return fail(*e);
        if (const auto e = File_RemoveIfThere(targetTwin))
            return fail(*e);
        if (QFileInfo::exists(sourceTwin))
            if (const auto e = File_ReplaceWith(sourceTwin, targetTwin, false))
                return fail(*e);
        if (replaced)
            Tends_DeleteUnit(targetKey);
        Tends_CopyUnit(source, target);
    }
    return LibraryOpResult::Done;
}

LibraryOpResult Files_KillFileOrDir(LibraryState& state)
{
    if (state.selectedNode < 0)
        return LibraryOpResult::Stopped;
    QString path;
    const auto fail = [&] {
        ErrorReport(QStringLiteral("A file or directory could not be deleted!"),
                    QStringLiteral("frmFileHandler_Files_KillFileOrDir()"),
                    QStringLiteral("Source: ") + quoted(path) +
                        QStringLiteral("; Destination: \"\""),
                    false);
        return LibraryOpResult::Failed;
    };

    if (state.focusMemory == 0) {
        if (state.rootSelected())
            return LibraryOpResult::Stopped;
        path = state.selectedFolderPath();
        if (ask(LangText(581) + QLatin1Char('\n') + state.tree.node(state.selectedNode).Text) !=
            MsgAnswer::Yes)
            return LibraryOpResult::Stopped;
        const QFileInfo folder(path);
        if (!Library_IsInsideUserFolder(path) || folder.isSymLink() || !folder.isDir())
            return fail();
        if (!QDir(path).removeRecursively())
            return fail();
        FileStructure_Load(state);
        Tends_DeleteDir(path);
    } else {
        if (state.selectedUnit.isEmpty())
            return LibraryOpResult::Stopped;
        path = unitPathOf(state, state.selectedUnit);
        if (ask(LangText(582) + QLatin1Char('\n') + state.selectedUnit) != MsgAnswer::Yes)
            return LibraryOpResult::Stopped;
        const QString twin = twinOf(path);
        if (!Library_IsInsideUserFolder(path) || !Library_IsInsideUserFolder(twin))
            return fail();
        if (File_RemoveIfThere(path))
            return fail();
        if (File_RemoveIfThere(twin)) {
            path = twin;
            return fail();
        }
        Tends_DeleteUnit(Path_GetUserRelative(path));
        state.selectedUnit.clear();
    }
    state.clipboard.clear();
    return LibraryOpResult::Done;
}

LibraryOpResult Files_RenameFileOrDir(LibraryState& state)
{
    if (state.selectedNode < 0)
        return LibraryOpResult::Stopped;
    Program& p = prog();
    QString oldPath;
    QString newPath;
    const auto fail = [&](const SystemError& error) {
        ErrorReport(QStringLiteral("Unabled to rename file or directory! ") + error.details(),
                    QStringLiteral("frmFileHandler_Files_RenameFileOrDir"),
                    QStringLiteral("Source: ") + quoted(oldPath) +
                        QStringLiteral("; Destination: ") + quoted(newPath),
                    false);
        return LibraryOpResult::Failed;
    };
    const auto caseOnly = [](const QString& a, const QString& b) {
        return a != b && a.compare(b, Qt::CaseInsensitive) == 0;
    };

    if (state.focusMemory == 0) {
        if (state.rootSelected())
            return LibraryOpResult::Stopped;
        const FolderNode& node = state.tree.node(state.selectedNode);
        const QString oldName = node.Text;
        const QString parentPath = state.tree.folderPath(node.Parent);
        const std::optional<QString> input =
            p.ui().inputBox(LangText(575) + QStringLiteral("\n\"") + oldName + QLatin1Char('"'),
                            LangText(576), oldName);
        const QString name = input ? input->trimmed() : QString();
        if (name.isEmpty())
            return LibraryOpResult::Stopped;
        if (!Name_IsValidForListing(name)) {
            tell(12, MsgIcon::Critical);
            return LibraryOpResult::Stopped;
        }
        oldPath = state.selectedFolderPath();
        newPath = parentPath + QLatin1Char('/') + name;
        if ((caseOnly(oldName, name) && Folder_IgnoresCase(parentPath)) || Dir_Exists(newPath)) {
            tell(577, MsgIcon::Critical);
            return LibraryOpResult::Stopped;
        }
        if (!Library_IsInsideUserFolder(oldPath) || !Library_IsInsideUserFolder(newPath) ||
            QFileInfo(oldPath).isSymLink())
            return fail(FileOps_OutsideError());
        if (!QDir(parentPath).rename(oldName, name))
            return fail(FileOps_AccessError());
        Tends_RenameFolder(oldPath, newPath);
        state.tree.renameNode(state.selectedNode, name);
        return LibraryOpResult::Done;
    }

    if (state.selectedUnit.isEmpty())
        return LibraryOpResult::Stopped;
    const QString oldName = state.selectedUnit;
    const std::optional<QString> input =
        p.ui().inputBox(LangText(578) + QStringLiteral("\n\"") + oldName + QLatin1Char('"'),
                        LangText(579), oldName);
    QString name = input ? input->trimmed() : QString();
    if (name.isEmpty())
        return LibraryOpResult::Stopped;
    if (name.size() > kUnitExtension.size() && name.endsWith(kUnitExtension, Qt::CaseInsensitive))
        name.chop(kUnitExtension.size());
    if (!Name_IsValidForListing(name)) {
        tell(12, MsgIcon::Critical);
        return LibraryOpResult::Stopped;
    }
    oldPath = unitPathOf(state, oldName);
    newPath = unitPathOf(state, name);
    if ((caseOnly(oldName, name) && Folder_IgnoresCase(state.selectedFolderPath())) ||
        QFileInfo::exists(newPath)) {
        tell(580, MsgIcon::Critical);
        return LibraryOpResult::Stopped;
    }
    const QString oldTwin = twinOf(oldPath);
    const QString newTwin = twinOf(newPath);
    if (!Library_IsInsideUserFolder(oldPath) || !Library_IsInsideUserFolder(newPath) ||
        !Library_IsInsideUserFolder(oldTwin) || !Library_IsInsideUserFolder(newTwin))
        return fail(FileOps_OutsideError());
    QFile unit(oldPath);
    if (!unit.rename(newPath))
        return fail(fileSystemError(unit));
    if (QFileInfo::exists(oldTwin)) {
        // A list left behind by a unit of the new name that is gone makes room.
        if (QFileInfo::exists(newTwin)) {
            if (const auto e = File_RemoveIfThere(newTwin))
                return fail(*e);
            Tends_DeleteUnit(Path_GetUserRelative(newPath));
        }
        QFile twin(oldTwin);
        if (!twin.rename(newTwin))
            return fail(fileSystemError(twin));
    }
    Tends_RenameUnit(oldPath, newPath);
    state.selectedUnit = name;
    return LibraryOpResult::Done;
}

void Tends_Show(const LibraryState& state)
{
    if (state.selectedNode < 0 || state.selectedUnit.isEmpty())
        return;
    const QString key = Path_GetUserRelative(unitPathOf(state, state.selectedUnit));
    if (Tends_FindUnit(key) < 0) {
        tell(757, MsgIcon::Warning);
        return;
    }
    Result_ShowOverview(key, QApplication::activeModalWidget());
}

// ---- The action button ----

LibrarySaveResult Library_SaveUnit(const LibraryState& state, const QString& name,
                                   const QString& description, const QString& hints,
                                   bool newRecords)
{
    QString base = name;
    if (base.endsWith(kUnitExtension))
        base.chop(kUnitExtension.size());
    // ".lxu" alone would name a file without a unit name.
    if (!Name_IsValidForPath(name) || base.isEmpty() || !Name_IsValidForListing(base)) {
        tell(12, MsgIcon::Critical);
        return LibrarySaveResult::InvalidName;
    }
    const QString path = unitPathOf(state, base);
    if (state.selectedNode < 0 || !Library_IsInsideUserFolder(path)) {
        ErrorReport(QStringLiteral("An error occurred while saving a file."),
                    QStringLiteral("frmFileHandler.Files_SaveUnit()"),
                    FileOps_OutsideError().details() + QStringLiteral("\nFile: ") + shown(path),
                    false);
        return LibrarySaveResult::NotSaved;
    }
    editorUnit().props.Description = description;
    editorUnit().props.Hints = hints;
    const OverWriteTendDataMode mode =
        newRecords ? OverWriteTendDataMode::StartNew : OverWriteTendDataMode::Keep;
    return Files_SaveUnit(path, true, mode) ? LibrarySaveResult::Saved
                                            : LibrarySaveResult::NotSaved;
}

void Library_AddToTestList(const LibraryState& state, const QString& name, bool onlyUnknown)
{
    studyState().TestUnitList.append(
        {Files_LibraryStudyPath(state.selectedFolder(), name, onlyUnknown), onlyUnknown});
}
