#include "exchange/exchange_dialogs.h"

#include "editor/frm_editor_page.h"
#include "exchange/frm_file_exchange.h"
#include "exchange/frm_import.h"
#include "frame/forms.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "mainwin/frm_main.h"

void ExchangeDialogs::showDatabaseImport(FRMMain& main)
{
    const ToolWindowsAside aside;
    frmImport dialog(&main, &main);
    prog().ui().showModal(&dialog);
}

void ExchangeDialogs::showFileImport(FRMMain& main)
{
    bool archive = false;
    {
        const ToolWindowsAside aside;
        frmFileExchange dialog(ExchangeMode::Import, &main, &main);
        prog().ui().showModal(&dialog);
        archive = dialog.archiveChosen();
    }
    // The exchange dialog has closed before the database opens instead.
    if (archive)
        showDatabaseImport(main);
}

void ExchangeDialogs::showExport(FRMMain& main)
{
    const ToolWindowsAside aside;
    frmFileExchange dialog(ExchangeMode::Export, &main, &main);
    prog().ui().showModal(&dialog);
}

void Exchange_ShowImported(FRMMain* main, UnitLoadResult result)
{
    if (main == nullptr)
        return;
    auto* page = static_cast<EditorPage*>(main->page(FRMMain::PageEditor));
    if (page == nullptr)
        return;
    if (result == UnitLoadResult::Loaded)
        page->Editor_Opened();
    else
        page->Editor_Close(false);
}
