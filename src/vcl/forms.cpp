#include "vcl/forms.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFont>
#include <QIcon>
#include <QMetaClassInfo>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>

#include <algorithm>

#include "vcl/accessibility.h"
#include "vcl/formreader.h"
#include "vcl/graphics.h"
#include "vcl/keyboard.h"
#include "vcl/pixelart.h"

TApplication *Application = nullptr;

// ---- TForm

TForm::TForm(QWidget *parent) : QMainWindow(parent) {}

TForm::~TForm() = default;

void TForm::CreateFromDescription() {
    const int index = metaObject()->indexOfClassInfo("WindowDescription");
    if (index >= 0)
        vcl::ReadWindowDescription(this,
                                   QString::fromLatin1(metaObject()->classInfo(index).value()));
    placeClientArea_();
    applyDesignedGeometry_();
    new vcl::FormKeyboard(this);  // owned by the form
    vcl::AttachAnnouncer(this);
    emit OnCreate(this);
}

// The controls keep their places whatever the window's size; when the window is smaller
// than they need, scroll bars bring the rest into view.
void TForm::placeClientArea_() {
    client_ = takeCentralWidget();
    if (!client_) client_ = new QWidget;
    const QRect extent = client_->childrenRect();
    client_->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("ClientScroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    // Only the controls take the keyboard focus, never the area that holds them.
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(client_);
    setCentralWidget(scroller_);
}

void TForm::applyDesignedGeometry_() {
    if (clientWidth_ > 0 && clientHeight_ > 0) {
        const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
        resize(clientWidth_, clientHeight_ + menuHeight);
    } else if (width_ > 0 && height_ > 0) {
        resize(width_, height_);
    }
    if (borderStyle_ == QLatin1String("bsDialog")) setFixedSize(size());
    move(left_, top_);
}

// Only once the desktop has framed the window do we know its outer size.
void TForm::frameKnown_() {
    if (!windowHandle() || windowHandle()->frameMargins().isNull()) return;
    fitOuterFrame_();
    if (centring_) {
        centring_ = false;
        centreOnScreen_();
    }
}

// The designed size is the outer frame; once the desktop has told us how thick its frame is,
// the inside is made that much smaller.
void TForm::fitOuterFrame_() {
    if (frameFitted_ || clientWidth_ > 0 || width_ <= 0) return;
    frameFitted_ = true;
    if (isMaximized() || isFullScreen()) return;
    const QMargins frame = windowHandle()->frameMargins();
    resize(width_ - frame.left() - frame.right(), height_ - frame.top() - frame.bottom());
}

// Until the desktop has framed this window, its frame is taken to be as thick as the main
// window's, so the first showing lands centred at once; it is centred again when its own frame
// is known, which moves it only where that frame differs.
QMargins TForm::expectedFrame_() const {
    if (windowHandle() && !windowHandle()->frameMargins().isNull())
        return windowHandle()->frameMargins();
    const TForm *main = Application ? Application->MainForm() : nullptr;
    if (main && main != this && main->windowHandle()) return main->windowHandle()->frameMargins();
    return {};
}

void TForm::centreOnScreen_() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QSize outer = size().grownBy(expectedFrame_());
    const QSize desk = screen->geometry().size();
    move(std::max(0, (desk.width() - outer.width()) / 2),
         std::max(0, (desk.height() - outer.height()) / 2));
}

bool TForm::event(QEvent *event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
        event->type() == QEvent::WindowActivate)
        frameKnown_();
    return handled;
}

// The desktop frames a window before it first draws it; that may move nothing, so the widget
// hears of it only through its native window.
bool TForm::eventFilter(QObject *watched, QEvent *event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) frameKnown_();
    return QMainWindow::eventFilter(watched, event);
}

// Centring belongs to the first showing only; after it the window reopens where it was left.
void TForm::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous() && position_ == QLatin1String("poScreenCenter")) {
        position_ = QStringLiteral("poDesigned");
        centreOnScreen_();
        centring_ = true;
    }
    if (windowHandle()) windowHandle()->installEventFilter(this);
    frameKnown_();
}

void TForm::hideEvent(QHideEvent *event) {
    QMainWindow::hideEvent(event);
    centring_ = false;
    // Hidden from elsewhere while shown modally: the loop must not go on waiting.
    if (modalLoop_ && !event->spontaneous() && modalResult_ == 0) ModalResult = 2;
}

void TForm::Close() { close(); }

void TForm::closeEvent(QCloseEvent *event) {
    if (modalLoop_) {
        // The close box of a modal form only ends its modal loop.
        event->ignore();
        ModalResult = 2;
        return;
    }
    QMainWindow::closeEvent(event);
    if (Application && Application->MainForm() == this) Application->Terminate();
}

void TForm::setModalResult(const int &result) {
    modalResult_ = result;
    if (modalLoop_ && result != 0) modalLoop_->exit();
}

int TForm::ShowModal() {
    QPointer<QWidget> previous = QApplication::activeWindow();
    modalResult_ = 0;
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    modalLoop_ = &loop;
    if (modalResult_ == 0) loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    // The program was told to end while the box was up.
    if (modalResult_ == 0) modalResult_ = 2;
    const int result = modalResult_;
    hide();
    setWindowModality(Qt::NonModal);
    if (previous && previous != this) previous->activateWindow();
    return result;
}

int TForm::fontHeight() const { return font().pixelSize(); }

void TForm::setFontHeight(const int &pixels) { vcl::SetFontHeight(this, pixels); }

void TForm::setBorderStyle(const QString &style) {
    borderStyle_ = style;
    if (style != QLatin1String("bsDialog")) return;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // A dialog frame carries no icon. Qt would lend it the program's, so it gets an empty one.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    setWindowIcon(QIcon(blank));
}

// ---- TApplication

namespace {
// The game takes no command-line arguments: Qt is handed the program name alone.
int qtArgc = 1;
char *qtArgv[] = {nullptr, nullptr};

// A Wayland compositor places every window itself: the main window could not open at its place
// nor the About box centre itself on the screen. Where the session also offers an X display
// (XWayland), the game is an X11 client and keeps both; Wayland stays the fallback, and a
// platform the player names in QT_QPA_PLATFORM is used as given.
void PreferX11WhereOffered() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}
}  // namespace

TApplication::TApplication(int &argc, char **argv) {
    Application = this;
    vcl::InstallAccessibility();
    if (QCoreApplication::instance()) return;
    static char fallbackName[] = "zolvenda";
    qtArgv[0] = argc > 0 && argv && argv[0] ? argv[0] : fallbackName;
    // A desktop at 125 % or 150 % gets exactly that: Qt would otherwise be free to round the
    // factor, and the window's design would no longer be its logical pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    PreferX11WhereOffered();
    qt_ = std::make_unique<QApplication>(qtArgc, qtArgv);
}

TApplication::~TApplication() {
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) delete *it;
    forms_.clear();
    if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
    vcl::RegisterFontSubstitutes();
    QFont font(QString::fromUtf16(vcl::kWindowFontFamily));
    font.setPixelSize(12);
    QApplication::setFont(font);
    QApplication::setWindowIcon(vcl::PixelArtIcon(QStringLiteral(":/resources/zolvenda32.xpm")));
}

void TApplication::adopt_(TForm *form) {
    forms_.push_back(form);
    if (!mainForm_) mainForm_ = form;
}

void TApplication::Run() {
    if (!mainForm_) return;
    mainForm_->show();
    QApplication::exec();
}

void TApplication::Terminate() { QCoreApplication::quit(); }
