// Every control of every window has a name a screen reader can speak.
#include "frame/frm_error.h"
#include "lang/frm_lang_selection.h"
#include "lang/frm_load_proc.h"
#include "library/frm_file_handler.h"
#include "main/frm_convert.h"
#include "main/frm_intro.h"
#include "main/main_state.h"
#include "mainwin/frm_main.h"
#include "study/frm_option_handler.h"
#include "study/frm_result.h"
#include "study/frm_study_main.h"
#include "study/study_state.h"
#include "study/tendency_log.h"
#include "support/test_support.h"
#include "units/hand_over.h"
#include "users/frm_login.h"
#include "users/frm_new_password.h"
#include "users/login_host.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <memory>

namespace {
class NoHost : public LoginHost {
public:
    void Login_Prepare() override {}
    void Login_ApplyUser() override {}
    void Login_UserFoldersReady() override {}
    void Login_StartSession() override {}
    void NewUser_Check() override {}
    bool Login_HostMinimized() const override { return false; }
    HandOver* Login_HandOver() override { return nullptr; }
    void Login_HostClose() override {}
};

bool isControl(QWidget* w)
{
    // The parts a combo box, a list or a tool bar is made of speak through their owner.
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return false;
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractItemView*>(p))
            return false;
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
           qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w) ||
           qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
           (qobject_cast<QAbstractSlider*>(w) && !w->inherits("QScrollBar"));
}

QStringList unnamed(QWidget* window)
{
    QStringList missing;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!isControl(w))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            missing << QStringLiteral("%1 (%2)").arg(w->objectName(), w->metaObject()->className());
    }
    return missing;
}
} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyControlIsNamed_data();
    void everyControlIsNamed();
};

void TestAccessibility::everyControlIsNamed_data()
{
    QTest::addColumn<int>("window");
    const char* names[] = {"language_selection", "loading_window", "error_dialog", "intro",
                           "login", "password_dialog", "main_window", "unit_library",
                           "conversion", "option_sheets", "test_run", "learn_run", "result_view"};
    for (int i = 0; i < int(std::size(names)); ++i)
        QTest::addRow("%s", names[i]) << i;
}

void TestAccessibility::everyControlIsNamed()
{
    QFETCH(int, window);
    TestProgram t;
    t.p().UserTable = {UserRecord::newUser("Anna")};
    t.p().CurrentUser = 1;
    QDir().mkpath(t.p().UsersDir() + "/Anna/options");
    studyState().studySettings.UnitPath = "Anna/unit.lxu";
    MainVoc m;
    m.Foreign = "tree";
    m.Native = "Baum";
    studyState().entries.items = {m, MainVoc()};
    NoHost host;
    std::unique_ptr<QWidget> w;
    switch (window) {
    case 0: {
        auto* d = new frmLangSelection;
        d->LanguagePacks_Load();
        w.reset(d);
        break;
    }
    case 1: w.reset(new frmLoadProc); break;
    case 2: w.reset(new frmError("entry", false)); break;
    case 3: w.reset(new FRMIntro); break;
    case 4: {
        auto* d = new FRMLogin(&host);
        d->Form_Load();
        w.reset(d);
        break;
    }
    case 5: w.reset(new frmNewPassword); break;
    case 6: {
        auto* d = new FRMMain;
        MainWindow_BuildPages(*d);
        d->Form_Load();
        d->GUI_Initialize();
        w.reset(d);
        break;
    }
    case 7: w.reset(new frmFileHandler(LibraryPurpose::None)); break;
    case 8: w.reset(new FRMConvert); break;
    case 9: w.reset(new frmOptionHandler(frmOptionHandler::Role::Save,
                                         OptionSheet::defaults(SheetKind::Test)));
        break;
    case 10: w.reset(new frmStudyMain(StudyMode::Test)); break;
    case 11: w.reset(new frmStudyMain(StudyMode::Learn)); break;
    case 12: {
        Tends_AddRecord("Anna/unit.lxu", 80, "24.12.26 10:00");
        auto* d = new frmResult("1");
        d->setUnitKey("Anna/unit.lxu");
        d->GUI_Initialize();
        w.reset(d);
        break;
    }
    }
    const QStringList missing = unnamed(w.get());
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
