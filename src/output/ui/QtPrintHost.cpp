#include "output/ui/QtPrintHost.h"

#include "core/Variables.h"
#include "document/Class_Document.h"
#include "output/PageGraphics.h"
#include "output/PrintSettings.h"
#include "output/ui/OutputHooks.h"
#include "output/ui/PagePrinter.h"

std::unique_ptr<QPrinter> QtPrintHost::imprimante(const QString& setting, bool paysage)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const QPageLayout layout = PrintSettings::Lire(setting);
    if (layout.isValid())
        printer->setPageLayout(layout);
    else
        printer->setPageOrientation(paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
    return printer;
}

std::optional<QtPrintHost::ChosenPageSetup> QtPrintHost::DialogueMiseEnPage(const QString& setting, bool paysage)
{
    std::unique_ptr<QPrinter> printer = imprimante(setting, paysage);
    if (!OutputHooks::DialogueMiseEnPage(*printer))
        return std::nullopt;
    const QPageLayout layout = printer->pageLayout();
    const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
    return ChosenPageSetup { PrintSettings::Texte(layout),
        static_cast<int32_t>(printable.width() * 1000.0 / PageGraphics::MicronsParUnite),
        static_cast<int32_t>(printable.height() * 1000.0 / PageGraphics::MicronsParUnite) };
}

void QtPrintHost::OuvrirPrefImpression(Class_Document& document, bool paysage)
{
    const std::optional<ChosenPageSetup> chosen = DialogueMiseEnPage(document.SettingPrint, paysage);
    if (!chosen)
        return;
    document.SettingPrint = chosen->setting;
    document.ImpressionMaxX = chosen->width;
    document.ImpressionMaxY = chosen->height;
    Variables::LargeurDocumentMax = chosen->width;
    Variables::HauteurDocumentMax = chosen->height;
}

void QtPrintHost::MiseEnPage(Class_Document& document, bool paysage)
{
    OuvrirPrefImpression(document, paysage);
}

std::unique_ptr<PageGraphics> QtPrintHost::OuvrirTravail(const QString& setting, bool paysage)
{
    ps = imprimante(setting, paysage);
    if (!OutputHooks::DialogueImprimante(*ps))
        return nullptr;
    auto page = std::make_unique<PagePrinter>(*ps);
    if (!page->isActive())
        return nullptr;
    return page;
}
