#pragma once
// The Software Information page of the main window: logo, title, version, a line of text
// and the link to the product web page.

#include "mainwin/main_page.h"

#include <QObject>

class FRMMain;
class QLabel;
class QWidget;

class InfoPage : public QObject, public MainPage {
    Q_OBJECT
public:
    InfoPage(FRMMain* main, QWidget* frame);

    void Info_GUIInitialize();

    void Page_Texts() override;
    void Page_Enter(bool helpVisible) override;
    bool Page_Leave() override { return true; }
    bool Page_KeyDown(int, Qt::KeyboardModifiers) override { return false; }

    QLabel* imgInfoLogo = nullptr;
    QLabel* lblInfoTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblInfoText = nullptr;
    QLabel* imgInfoGlobe = nullptr;
    QLabel* lblLink = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FRMMain* main_;
};
