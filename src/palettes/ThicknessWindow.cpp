#include "palettes/ThicknessWindow.h"

#include "core/Variables.h"
#include "widgets/Pictures.h"
#include "palettes/BoutonAvecIcone.h"
#include "ports/SizesPalette.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>

namespace {

QPointer<ThicknessWindow> openInstance;

constexpr std::array<int32_t, 3> rowsTop { 5, 33, 60 };

// The eyedropper's way into the palette: the objects name the page panel and
// the fields as the palette names them.
class InstalledPalette : public SizesPalette {
public:
    void setPage(const QString& panel, int32_t page) override
    {
        ThicknessWindow* palette = ThicknessWindow::instance();
        if (panel == u"PageEp" && page >= 0 && page < palette->PageEp->count())
            palette->PageEp->setCurrentIndex(page);
    }
    void setFieldText(const QString& field, int32_t index, const QString& text) override
    {
        if (QLineEdit* edit = fieldNamed(*ThicknessWindow::instance(), field, index))
            edit->setText(text);
    }

private:
    static QLineEdit* fieldNamed(ThicknessWindow& palette, const QString& field, int32_t index)
    {
        if (field == u"RouteEpaisseur")
            return index >= 0 && index < 3 ? palette.RouteEpaisseur[static_cast<size_t>(index)] : nullptr;
        if (index != 0)
            return nullptr;
        for (QLineEdit* edit : { palette.HauteurPastilleTXT, palette.PastilleLargeurTXT, palette.TrouPastilleTXT,
                 palette.hauteurTexte, palette.LargeurTexte, palette.EpaisseurTTexte })
            if (edit->objectName() == field)
                return edit;
        return nullptr;
    }
};

} // namespace

ThicknessWindow* ThicknessWindow::instance()
{
    if (openInstance.isNull()) {
        openInstance = new ThicknessWindow;
        openInstance->show();
    }
    return openInstance;
}

ThicknessWindow* ThicknessWindow::existing()
{
    return openInstance.data();
}

void ThicknessWindow::install()
{
    static InstalledPalette palette;
    SizesPalette::install(&palette);
}

ThicknessWindow::ThicknessWindow()
    : PaletteOndes(QStringLiteral("Thicknesses"), 173)
{
    setObjectName(QStringLiteral("ThicknessWindow"));
    setMinimumHeight(86);
    const std::array<std::pair<int32_t, const char*>, 3> buttons { { { 188, "Pins size" }, { 190, "Road size" },
        { 224, "Character size" } } };
    PageEp = new QStackedWidget(this);
    PageEp->setObjectName(QStringLiteral("PageEp"));
    PageEp->setGeometry(28, -1, 145, 88);
    for (int32_t i = 0; i < 3; ++i) {
        auto* button = new BoutonAvecIcone(
            QStringLiteral("EPBout%1").arg(i), QString::fromUtf8(buttons[static_cast<size_t>(i)].second), this);
        button->setIcon(Pictures::picture(buttons[static_cast<size_t>(i)].first));
        button->setGeometry(-1, -1 + 29 * i, 30, 30);
        button->openItem();
        connect(button, &BoutonAvecIcone::Sup_Action, this, [this, i] { PageEp->setCurrentIndex(i); });
        EPBout[static_cast<size_t>(i)] = button;
        PageEp->addWidget(new QWidget);
    }
    using C = ThicknessModel::Field;
    QWidget* pads = PageEp->widget(0);
    buildRow(pads, 0, 171, { 30, 20 }, C::HauteurPastille, HauteurPastilleTXT, QStringLiteral("HauteurPastilleTXT"));
    buildRow(pads, 1, 172, { 20, 30 }, C::LargeurPastille, PastilleLargeurTXT, QStringLiteral("PastilleLargeurTXT"));
    buildRow(pads, 2, 173, { 30, 20 }, C::TrouPastille, TrouPastilleTXT, QStringLiteral("TrouPastilleTXT"));
    QWidget* tracks = PageEp->widget(1);
    for (int32_t i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(tracks);
        radio->setObjectName(QStringLiteral("ChoixRoute%1").arg(i));
        radio->setGeometry(53, rowsTop[static_cast<size_t>(i)], 20, 20);
        ChoixRoute[static_cast<size_t>(i)] = radio;
        RouteEpaisseur[static_cast<size_t>(i)]
            = newField(tracks, i, C::Route, i, QStringLiteral("RouteEpaisseur%1").arg(i));
        connect(radio, &QRadioButton::clicked, this,
            [this, i] { ThicknessModel::choosePreset(RouteEpaisseur[static_cast<size_t>(i)]->text()); });
    }
    QWidget* texts = PageEp->widget(2);
    buildRow(texts, 0, 179, { 24, 24 }, C::HauteurTexte, hauteurTexte, QStringLiteral("hauteurTexte"));
    buildRow(texts, 1, 178, { 24, 24 }, C::LargeurTexte, LargeurTexte, QStringLiteral("LargeurTexte"));
    buildRow(texts, 2, 177, { 24, 24 }, C::EpaisseurTexte, EpaisseurTTexte, QStringLiteral("EpaisseurTTexte"));
    Constructor();
}

// Filled with signals blocked: building the palette takes no value.
QLineEdit* ThicknessWindow::newField(
    QWidget* page, int32_t row, ThicknessModel::Field field, int32_t index, const QString& name)
{
    auto* edit = new QLineEdit(page);
    edit->setObjectName(name);
    // Narrower than the 80 pixels of the layout so that the field ends inside
    // the palette.
    edit->setGeometry(75, rowsTop[static_cast<size_t>(row)], 68, 18);
    QFont font = edit->font();
    font.setPointSize(10);
    edit->setFont(font);
    {
        const QSignalBlocker blocked(edit);
        edit->setText(ThicknessModel::initialText(field, index));
    }
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this,
        [field, index](const QString& text) { ThicknessModel::take(field, index, text); });
    return edit;
}

void ThicknessWindow::buildRow(QWidget* page, int32_t row, int32_t picture, QSize size, ThicknessModel::Field field,
    QLineEdit*& edit, const QString& name)
{
    auto* icon = new QLabel(page);
    const int32_t top = rowsTop[static_cast<size_t>(row)] + (18 - size.height()) / 2;
    icon->setGeometry(QRect(QPoint(72 - size.width(), top), size));
    icon->setPixmap(Pictures::picture(picture));
    edit = newField(page, row, field, 0, name);
}

bool ThicknessWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (QWidget* focused = focusWidget())
                focused->clearFocus();
        }
    } else if (event->type() == QEvent::FocusIn) {
        // The focus shows which preset the user works on; only a click on
        // the radio button or typing makes it the current width.
        for (size_t i = 0; i < 3; ++i)
            if (watched == RouteEpaisseur[i])
                ChoixRoute[i]->setChecked(true);
    }
    return PaletteOndes::eventFilter(watched, event);
}

void ThicknessWindow::Event_Open()
{
    Variables::AfficherEpaisseur = true;
    Position.DefaultTop = 288;
    Position.DefaultLeft = 0;
    Position.DefautlHeight = 86;
}

void ThicknessWindow::Event_Close()
{
    Variables::AfficherEpaisseur = false;
}
