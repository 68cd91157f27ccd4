#include "editor/frm_editor_page.h"

#include "editor/editor_unit.h"
#include "frame/interaction.h"
#include "frame/program.h"

#include <QWidget>

EditorPage::EditorPage(QWidget* frame) : QObject(frame), frame_(frame)
{
    setObjectName(QStringLiteral("EditorPage"));
}

void EditorPage::Editor_Close()
{
    EditorUnit& e = editorUnit();
    e.EditorUnitOpen = false;
    e.EditorUnitPath.clear();
    Status_OutPut(QString());
}

void EditorPage::Page_Texts() {}

void EditorPage::Page_Enter(bool) {}

bool EditorPage::Page_Leave()
{
    EditorUnit& e = editorUnit();
    if (!e.EditorUnitOpen)
        return true;
    if (e.EditorUnitChanged &&
        prog().ui().message(LangText(224), MsgIcon::Warning, MsgButtons::YesNo) != MsgAnswer::Yes) {
        Editor_StatusOutPut_FileName();
        return false;
    }
    Editor_Close();
    return true;
}

bool EditorPage::Page_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    const bool open = editorUnit().EditorUnitOpen;
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier))
            return open;
        // The lists take Tab whether or not a unit is open; past the last column it beeps.
        prog().ui().beep();
        return true;
    case Qt::Key_F2:
        return open;
    default:
        return false;
    }
}

void EditorPage::Page_ModeSwitched() { editorUnit().EditorUnitPath.clear(); }
