#include "exchange/frm_path_request.h"

#include "exchange/path_request.h"
#include "exchange/path_search.h"
#include "frame/forms.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/twips.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

PathRequestResult PathRequest_Apply(const QString& typed)
{
    PathRequestResult r;
    QString path = typed.trimmed();
    if (!path.isEmpty() && !QFileInfo(path).isFile()) {
        r.invalid = true;
        path.clear();
    }
    r.path = path;
    r.label = path.isEmpty() ? 728 : 727;
    return r;
}

frmPathRequest::frmPathRequest(const QString& kind, const QString& path, QWidget* parent)
    : QDialog(parent), kind_(kind)
{
    setObjectName(QStringLiteral("frmPathRequest"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(twSize(5280, 2460));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twRect(120, 60, 5040, 1740));
    lblPath = new QLabel(Frame1);
    lblPath->setObjectName(QStringLiteral("lblPath"));
    lblPath->setGeometry(twRect(120, 300, 4800, 255));
    txtPath = new QLineEdit(Frame1);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    txtPath->setGeometry(twRect(120, 570, 4800, 315));
    txtPath->setText(QDir::toNativeSeparators(path));
    lblPath->setBuddy(txtPath);
    picSearch = new QLabel(Frame1);
    picSearch->setObjectName(QStringLiteral("picSearch"));
    picSearch->setGeometry(twRect(120, 1020, 480, 480));
    picSearch->setPixmap(style()->standardIcon(QStyle::SP_DirOpenIcon).pixmap(tw(480)));
    lblSearching = new QLabel(Frame1);
    lblSearching->setObjectName(QStringLiteral("lblSearching"));
    lblSearching->setGeometry(twRect(720, 1020, 4200, 255));
    lblFolder = new QLabel(Frame1);
    lblFolder->setObjectName(QStringLiteral("lblFolder"));
    lblFolder->setGeometry(twRect(720, 1290, 4200, 255));

    const std::array<int, 3> lefts{3960, 2520, 120};
    const std::array<int, 3> widths{1200, 1380, 2340};
    for (int i = 0; i < 3; ++i) {
        cmdCommand[i] = new QPushButton(this);
        cmdCommand[i]->setObjectName(QStringLiteral("cmdCommand%1").arg(i));
        cmdCommand[i]->setGeometry(twRect(lefts[i], 1920, widths[i], 390));
        connect(cmdCommand[i], &QPushButton::clicked, this, [this, i] { cmdCommand_Click(i); });
    }
    cmdCommand[2]->setDefault(true);
    setTabOrder(txtPath, cmdCommand[2]);
    setTabOrder(cmdCommand[2], cmdCommand[1]);
    setTabOrder(cmdCommand[1], cmdCommand[0]);

    setWindowTitle(LangText(720));
    Frame1->setTitle(LangText(720));
    lblPath->setText(LangText(721));
    lblSearching->setText(LangText(723));
    picSearch->setAccessibleName(LangText(723));
    for (int i = 0; i < 3; ++i) {
        cmdCommand[i]->setText(LangText(std::array<int, 3>{725, 724, 722}[i]));
        cmdCommand[i]->setAccessibleName(Caption_Plain(cmdCommand[i]->text()));
    }
    searchShown(false);
    Form_Centre(this);
}

void frmPathRequest::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    txtPath->setFocus();
}

void frmPathRequest::searchShown(bool on)
{
    picSearch->setVisible(on);
    lblSearching->setVisible(on);
    lblFolder->setVisible(on);
    txtPath->setEnabled(!on);
    cmdCommand[1]->setEnabled(!on);
    cmdCommand[2]->setEnabled(!on);
}

void frmPathRequest::cmdCommand_Click(int index)
{
    switch (index) {
    case 0:
        reject();
        break;
    case 1: {
        const PathRequestResult r = PathRequest_Apply(QDir::fromNativeSeparators(txtPath->text()));
        if (r.invalid) {
            prog().ui().message(LangText(726), MsgIcon::Critical, MsgButtons::Ok);
            txtPath->clear();
        }
        if (kind_ == u"0") {
            prog().ExcelPath = r.path;
            label_ = r.label;
        }
        accept();
        break;
    }
    default:
        SearchProc_Start();
        break;
    }
}

void frmPathRequest::SearchProc_Start()
{
    searching_ = true;
    cancelled_ = false;
    searchShown(true);
    PathSearch search(PathSearch_StartFolders(), PathSearch_ProgramNames());
    while (search.step()) {
        lblFolder->setText(lblFolder->fontMetrics().elidedText(
            QDir::toNativeSeparators(search.currentFolder()), Qt::ElideMiddle, lblFolder->width()));
        QApplication::processEvents();
        if (cancelled_)
            break;
    }
    searching_ = false;
    if (cancelled_)
        return;
    if (!search.found().isEmpty())
        txtPath->setText(QDir::toNativeSeparators(search.found()));
    searchShown(false);
    txtPath->setFocus();
}

void frmPathRequest::reject()
{
    // Cancel in the middle of a search ends the walk first.
    cancelled_ = true;
    QDialog::reject();
}

int PathRequest_Show(QWidget* parent)
{
    frmPathRequest dlg(QStringLiteral("0"), prog().ExcelPath, parent);
    prog().ui().showModal(&dlg);
    return dlg.pathLabel();
}
