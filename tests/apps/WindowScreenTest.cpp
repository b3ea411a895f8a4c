// The window program on an X screen (a virtual one, through xvfb-run): started on the standard
// farm System 2, its window is grabbed from the screen into a PNG kept beside the test's output,
// and the picture must show the tool bar's colour, the farm's caption in the tree and the text of
// the status box.
#include "../console/ProgramRun.h"
#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "Common/VerdanePalette.h"
#include "platform/canvas/Color.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/PainterCanvas.h"
#include "platform/qt/QtSystemColors.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <vector>
#include <xcb/xcb.h>

namespace verdane::test {
namespace {

using verdane::testing::ScratchFolder;

QRgb rgbOf(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return qRgb(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>((rgb >> 16) & 0xFF));
}

// A text as the program's canvas draws it in Arial of that pixel height, black on white, at the
// top-left of its image.
QImage drawnText(const std::string& text, int pixels, bool bold) {
    QImage probe(1, 1, QImage::Format_RGB32);
    int width = 0;
    int height = 0;
    {
        QPainter painter(&probe);
        PainterCanvas canvas(painter);
        canvas.font().Name = "Arial";
        canvas.font().Height = pixels;
        canvas.font().Bold = bold;
        width = canvas.textWidth(text);
        height = canvas.textHeight(text);
    }
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    canvas.font().Name = "Arial";
    canvas.font().Height = pixels;
    canvas.font().Bold = bold;
    canvas.font().Color = clBlack;
    canvas.brush().Style = BrushStyle::Clear;
    canvas.textOut(0, 0, text);
    return image;
}

// A text as the window system's own widgets draw it (a message box's text), in the
// application's font, black on white.
QImage drawnSystemText(const std::string& text) {
    const QString line = QString::fromStdString(text);
    const QFontMetrics metrics(QGuiApplication::font());
    QImage image(metrics.horizontalAdvance(line) + 2, metrics.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QGuiApplication::font());
    painter.setPen(Qt::black);
    painter.drawText(QPoint(0, metrics.ascent()), line);
    return image;
}

int channelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// Whether the text's shape shows somewhere on the screen, whatever its colours: where the drawn
// text is solid ink the screen differs from the background around it, where it is blank the
// screen is that background. Anti-aliased edges are not compared.
// Answers the top-left corner of the first place found.
std::optional<QPoint> findText(const QImage& screen, const QImage& text, QRect area = {}) {
    struct Probe {
        int x, y;
        bool ink;
    };
    std::vector<Probe> probes;
    std::optional<QPoint> blank;
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x) {
            const int gray = qGray(text.pixel(x, y));
            if (gray < 96) probes.push_back({x, y, true});
            if (gray == 255) {
                probes.push_back({x, y, false});
                if (!blank) blank = QPoint(x, y);
            }
        }
    if (!blank) return std::nullopt;
    const int allowed = static_cast<int>(probes.size() / 40);
    area = area.isNull() ? screen.rect() : area.intersected(screen.rect());
    for (int top = area.top(); top + text.height() <= area.bottom() + 1; ++top)
        for (int left = area.left(); left + text.width() <= area.right() + 1; ++left) {
            const QRgb background = screen.pixel(left + blank->x(), top + blank->y());
            int misses = 0;
            for (const Probe& probe : probes) {
                const bool differs =
                    channelDistance(screen.pixel(left + probe.x, top + probe.y), background) > 60;
                if (differs != probe.ink && ++misses > allowed) break;
            }
            if (misses <= allowed) return QPoint(left, top);
        }
    return std::nullopt;
}

// A run of at least `length` pixels of the colour in one of the rows from `top` to `bottom`.
bool showsBand(const QImage& screen, QRgb color, int length, int top, int bottom) {
    for (int y = std::max(top, 0); y <= std::min(bottom, screen.height() - 1); ++y) {
        int run = 0;
        for (int x = 0; x < screen.width(); ++x) {
            run = (screen.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF) ? run + 1 : 0;
            if (run >= length) return true;
        }
    }
    return false;
}

// The program started in the background; ended (SIGTERM) when the test is done with it.
class RunningProgram {
public:
    RunningProgram(const std::string& home, const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment)
        : m_command(home, VERDANE_PROGRAM, arguments, environment) {
        ::posix_spawn(&m_pid, m_command.args()[0], nullptr, nullptr, m_command.args(),
                      m_command.env());
    }
    ~RunningProgram() {
        if (m_pid <= 0 || !running()) return;
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool running() const {
        if (m_pid <= 0 || m_status) return false;
        int status = 0;
        const pid_t ended = ::waitpid(m_pid, &status, WNOHANG);
        if (ended == 0) return true;
        m_status = status;
        return false;
    }
    // The exit status once the program ended by itself within the time; nullopt while it runs
    // (or when it was ended by a signal, as -signal).
    std::optional<int> endsWithin(std::chrono::milliseconds time) const {
        const auto until = std::chrono::steady_clock::now() + time;
        while (running() && std::chrono::steady_clock::now() < until) QThread::msleep(50);
        if (running() || !m_status) return std::nullopt;
        const int status = *m_status;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

private:
    ProgramCommand m_command;
    pid_t m_pid = 0;
    mutable std::optional<int> m_status;
};

std::string commandOutput(const std::string& command);
void expectNoStartUpError(const RunningProgram& program);

TEST(VerdaneDairy, WindowOnTheXScreen) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        GTEST_SKIP() << "needs an X display: run through xvfb-run";
    if (commandOutput("command -v xdotool").empty())
        GTEST_SKIP() << "needs xdotool for the start-up form (scripts/setup installs it)";
    static int argc = 1;
    static char name[] = "window_screen_tests";
    static char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    installFonts();

    const ScratchFolder folder;
    const std::string farm = folder / "System 2.vdnd";
    const ProgramRun written = runProgram(folder, {farm}, VERDANE_STANDARD_FARM);
    ASSERT_EQ(written.status, 0) << written.err;

    // What the window's default colours and texts look like, its system colours read as the
    // program reads them.
    const ScratchSettings settings;
    const QtSystemColors systemColors;
    SetSystemColors(&systemColors);
    TVerdanePalette palette;
    palette.Initialise();
    const QRgb toolBar = rgbOf(palette.ButtonPanel.Face());
    // The tree and the status box draw in 8 points, 11 pixels on the screen's 96 dpi.
    const QImage caption = drawnText("System 2", 11, false);
    const QImage statusTexts[] = {drawnText("Feasibility", 11, false),
                                  drawnText("Feasible", 11, true)};
    SetSystemColors(nullptr);

    std::vector<std::string> environment = {"DISPLAY=" + std::string(display),
                                            "QT_QPA_PLATFORM=xcb"};
    if (const char* authority = std::getenv("XAUTHORITY"))
        environment.push_back("XAUTHORITY=" + std::string(authority));
    // The single-instance socket lies in the temporary folder: a private one keeps another
    // session of the same user from answering as the running program.
    environment.push_back("TMPDIR=" + folder.makeFolder("tmp"));
    const RunningProgram program(folder.makeFolder("home"), {farm}, environment);
    expectNoStartUpError(program);

    QImage shot;
    bool band = false;
    bool farmCaption = false;
    bool statusText = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < until && program.running()) {
        QThread::msleep(500);
        shot = application.primaryScreen()->grabWindow(0).toImage().convertToFormat(
            QImage::Format_RGB32);
        // The tool bar runs across the window above the tree; its colour shows between its panels.
        const std::optional<QPoint> captionAt = findText(shot, caption);
        farmCaption = captionAt.has_value();
        band = captionAt && showsBand(shot, toolBar, 16, captionAt->y() - 36, captionAt->y() - 4);
        statusText = findText(shot, statusTexts[0]) || findText(shot, statusTexts[1]);
        if (band && farmCaption && statusText) break;
    }
    const std::string picture = std::string(VERDANE_SCREENSHOT_DIR) + "/VerdaneDairy-window.png";
    if (!shot.isNull()) shot.save(QString::fromStdString(picture), "PNG");
    EXPECT_TRUE(program.running()) << "the program ended";
    EXPECT_TRUE(band) << "no tool bar colour #" << std::hex << toolBar << " in " << picture;
    EXPECT_TRUE(farmCaption) << "no farm caption in " << picture;
    EXPECT_TRUE(statusText) << "no status text in " << picture;
}

// The standard output of a command line.
std::string commandOutput(const std::string& command) {
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe.get()) != nullptr) output += buffer;
    return output;
}

QImage grabScreen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

void saveShot(const QImage& shot, const std::string& name) {
    shot.save(QString::fromStdString(std::string(VERDANE_SCREENSHOT_DIR) + "/" + name + ".png"),
              "PNG");
}

// The program under xdotool on the X screen: the farm System 2 in a scratch home.
class WindowSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0')
            GTEST_SKIP() << "needs an X display: run through xvfb-run";
        if (commandOutput("command -v xdotool").empty())
            GTEST_SKIP() << "needs xdotool (scripts/setup installs it)";
        static int argc = 1;
        static char name[] = "window_screen_tests";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance())
            m_application = std::make_unique<QGuiApplication>(argc, argv);
        installFonts();
        m_farm = m_folder / "System 2.vdnd";
        const ProgramRun written = runProgram(m_folder, {m_farm, "2"}, VERDANE_STANDARD_FARM);
        ASSERT_EQ(written.status, 0) << written.err;
        m_environment = {"DISPLAY=" + std::string(display), "QT_QPA_PLATFORM=xcb",
                         "TMPDIR=" + m_folder.makeFolder("tmp")};
        if (const char* authority = std::getenv("XAUTHORITY"))
            m_environment.push_back("XAUTHORITY=" + std::string(authority));
    }

    std::unique_ptr<QGuiApplication> m_application;
    ScratchFolder m_folder;
    std::string m_farm;
    std::vector<std::string> m_environment;
};

// Clicks the screen at the point (the primary button, or another).
void clickAt(QPoint at, int button = 1) {
    commandOutput("xdotool mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) +
                  " click " + std::to_string(button));
    QThread::msleep(300);
}

void pressKeys(const std::string& keys) {
    commandOutput("xdotool key --delay 100 " + keys);
    QThread::msleep(300);
}

// Waits until the text shows on the screen; its top-left corner, or nullopt after the time.
std::optional<QPoint> waitForText(const QImage& text,
                                  std::chrono::seconds time = std::chrono::seconds(20)) {
    const auto until = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < until) {
        if (const std::optional<QPoint> at = findText(grabScreen(), text)) return at;
        QThread::msleep(300);
    }
    return std::nullopt;
}

QPoint centreOf(QPoint topLeft, const QImage& text) {
    return topLeft + QPoint(text.width() / 2, text.height() / 2);
}

struct FoundText {
    QPoint at;
    QImage text;
    int pixels;
};

// The text found on the screen at the first of the pixel heights that matches.
std::optional<FoundText> findTextOfSize(const QImage& screen, const std::string& text,
                                        std::initializer_list<int> heights, bool bold,
                                        QRect area = {}) {
    for (const int pixels : heights) {
        const QImage drawn = drawnText(text, pixels, bold);
        if (const std::optional<QPoint> at = findText(screen, drawn, area))
            return FoundText{*at, drawn, pixels};
    }
    return std::nullopt;
}

// The pixels of the colour in the rectangle.
int pixelsOf(const QImage& screen, QRgb color, const QRect& area) {
    int count = 0;
    const QRect r = area.intersected(screen.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += (screen.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF) ? 1 : 0;
    return count;
}

std::string windowName() {
    std::string name = commandOutput(
        "for w in $(xdotool search --onlyvisible --name '^Verdane Dairy'); do "
        "xdotool getwindowname $w; done | head -1");
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    return name;
}

// Waits until a window of the title shows on the screen; false after the time.
bool waitForWindow(const std::string& title, std::chrono::seconds time = std::chrono::seconds(30)) {
    const auto until = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < until) {
        if (!commandOutput("xdotool search --onlyvisible --name '^" + title + "$'").empty()) {
            QThread::msleep(500);
            return true;
        }
        QThread::msleep(300);
    }
    return false;
}

// The top-left corner on the screen of the first visible window whose title starts so.
QPoint windowCorner(const std::string& title = "Verdane Dairy") {
    const std::string shell =
        commandOutput("xdotool getwindowgeometry --shell $(xdotool search --onlyvisible --name '^" +
                      title + "' | head -1)");
    const auto value = [&](const std::string& key) {
        const std::size_t at = shell.find(key + "=");
        return at == std::string::npos ? 0 : std::atoi(shell.c_str() + at + key.size() + 1);
    };
    return {value("X"), value("Y")};
}

// Asks the first visible window whose title starts so to close, as a window manager does for
// its title bar's close button and Alt+F4 (WM_DELETE_WINDOW); false when no such window shows.
bool requestClose(const std::string& title) {
    const std::string found =
        commandOutput("xdotool search --onlyvisible --name '^" + title + "' | head -1");
    const xcb_window_t window = static_cast<xcb_window_t>(std::strtoul(found.c_str(), nullptr, 10));
    if (window == 0) return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    const auto atom = [connection](const char* name) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(
                connection,
                xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    };
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // Checked, so that the request has reached the server before the connection closes.
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(connection,
                          xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                                 reinterpret_cast<const char*>(&message))),
        &std::free);
    xcb_disconnect(connection);
    QThread::msleep(300);
    return !error;
}

bool isWindowShown(const std::string& title) {
    return !commandOutput("xdotool search --onlyvisible --name '^" + title + "$'").empty();
}

// A fresh profile stores no cloud credentials: the program starts in training mode, without the
// cloud's start-up error form. Waits until the main window shows and a little after it, failing
// as soon as the error form shows.
void expectNoStartUpError(const RunningProgram& program) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::optional<std::chrono::steady_clock::time_point> shown;
    while (std::chrono::steady_clock::now() < until && program.running()) {
        if (isWindowShown("Verdane Cloud")) {
            saveShot(grabScreen(), "smoke-startup-error");
            FAIL() << "the cloud's start-up error form shows on a fresh profile";
        }
        if (!shown &&
            !commandOutput("xdotool search --onlyvisible --name '^Verdane Dairy'").empty())
            shown = std::chrono::steady_clock::now();
        if (shown && std::chrono::steady_clock::now() - *shown > std::chrono::seconds(3)) return;
        QThread::msleep(200);
    }
    FAIL() << "no main window";
}

// File > Exit through the menu bar.
void chooseExit() {
    clickAt(windowCorner() + QPoint(20, 8));
    pressKeys("Up Return");
}

// From the command line to Exit: the performance page of the first dairy mob paints its three
// parts at once and right, and Exit ends the program.
TEST_F(WindowSmoke, FromTheCommandLineToExit) {
    const RunningProgram program(m_folder.makeFolder("home"), {m_farm}, m_environment);
    expectNoStartUpError(program);
    const QImage dairy = drawnText("Dairy", 11, false);
    const std::optional<QPoint> dairyAt = waitForText(dairy);
    ASSERT_TRUE(dairyAt) << "no enterprise in the tree";
    EXPECT_EQ(windowName(), "Verdane Dairy - System 2.vdnd (read-only) (Training)");
    // The first click after the start-up form closed may only give the main window the focus.
    clickAt(centreOf(*dairyAt, dairy));
    QThread::msleep(800);
    clickAt(centreOf(*dairyAt, dairy));
    pressKeys("Right Down");
    const QImage performance = drawnText("Performance", 11, false);
    const std::optional<QPoint> pageAt = waitForText(performance, std::chrono::seconds(30));
    if (!pageAt) saveShot(grabScreen(), "smoke-no-performance");
    ASSERT_TRUE(pageAt) << "no performance page in the menu";
    clickAt(centreOf(*pageAt, performance));
    QThread::msleep(3000);
    const QImage shot = grabScreen();
    saveShot(shot, "smoke-performance");

    // The feeding plot, above the table's first row, has its bars at the first paint.
    const std::optional<FoundText> feedRow = findTextOfSize(shot, "Select a Feed", {11, 12}, true);
    ASSERT_TRUE(feedRow) << "no feeding table";
    const QRect feedPlot(feedRow->at.x() + 90, feedRow->at.y() - 60, 700, 55);
    EXPECT_GT(pixelsOf(shot, qRgb(197, 215, 185), feedPlot), 500) << "the feeding plot is empty";

    // The cover curve over June, the first month, lies between the month's start and end covers
    // (2,300 and 2,146 kg DM/ha) on the axis as its labels show it.
    const std::optional<FoundText> coverCaption =
        findTextOfSize(shot, "(kgDM/ha)", {11, 10, 12}, false);
    ASSERT_TRUE(coverCaption) << "no cover table";
    const QRect axisArea(coverCaption->at.x(), coverCaption->at.y() - 130, 200, 128);
    const std::optional<FoundText> label2500 =
        findTextOfSize(shot, "2500", {11, 10, 12, 9}, false, axisArea);
    ASSERT_TRUE(label2500) << "no cover axis labels";
    // The labels differ in one digit only: the next one down is looked for below the first.
    const QRect belowArea(axisArea.left(), label2500->at.y() + label2500->text.height(),
                          axisArea.width(), axisArea.bottom() - label2500->at.y());
    // The next label is 2000, or 1500 where the plot is low and labels every 1000.
    double nextValue = 2000.0;
    std::optional<FoundText> label2000 =
        findTextOfSize(shot, "2000", {label2500->pixels}, false, belowArea);
    if (!label2000) {
        nextValue = 1500.0;
        label2000 = findTextOfSize(shot, "1500", {label2500->pixels}, false, belowArea);
    }
    ASSERT_TRUE(label2000) << "no cover axis labels";
    const double y2500 = label2500->at.y() + label2500->text.height() / 2.0;
    const double y2000 = label2000->at.y() + label2000->text.height() / 2.0;
    const double pixelsPerKg = (y2000 - y2500) / (2500.0 - nextValue);
    ASSERT_GT(pixelsPerKg, 0.0);
    const int plotLeft = label2500->at.x() + label2500->text.width() + 4;
    const QRgb coverLine = qRgb(46, 139, 87);
    int curveLeft = shot.width();
    int curveRight = 0;
    for (int y = label2500->at.y() - 40; y < label2000->at.y() + 120; ++y)
        for (int x = plotLeft; x < shot.width(); ++x)
            if ((shot.pixel(x, y) & 0xFFFFFF) == (coverLine & 0xFFFFFF)) {
                curveLeft = std::min(curveLeft, x);
                curveRight = std::max(curveRight, x);
            }
    ASSERT_GT(curveRight - curveLeft, 200) << "no cover curve";
    const int juneEnd = curveLeft + (curveRight - curveLeft) / 12;
    int checked = 0;
    for (int x = curveLeft + 2; x < juneEnd - 2; ++x)
        for (int y = label2500->at.y() - 40; y < label2000->at.y() + 120; ++y) {
            if ((shot.pixel(x, y) & 0xFFFFFF) != (coverLine & 0xFFFFFF)) continue;
            const double cover = nextValue + (y2000 - y) / pixelsPerKg;
            EXPECT_GT(cover, 2146.0 - 80) << "at x " << x;
            EXPECT_LT(cover, 2300.0 + 80) << "at x " << x;
            ++checked;
        }
    EXPECT_GT(checked, 0);

    // The cover table's last row shows.
    const QRect tableArea(coverCaption->at.x() - 20, coverCaption->at.y(), 260, 120);
    EXPECT_TRUE(findTextOfSize(shot, "Potential Growth", {11, 10, 9, 8, 7}, false, tableArea))
        << "the cover table's last row is cut off";

    chooseExit();
    EXPECT_EQ(program.endsWithin(std::chrono::seconds(5)), std::optional<int>(0))
        << "the program runs on after Exit";
}

// The start-up and File > Open show the cloud dialog (its welcome and open forms), which Escape
// cancels; Exit then asks nothing and ends the program.
TEST_F(WindowSmoke, ThroughFileOpenToExit) {
    const RunningProgram program(m_folder.makeFolder("home"), {}, m_environment);
    expectNoStartUpError(program);
    ASSERT_TRUE(waitForWindow("Welcome \\(Training\\)")) << "no start-up cloud dialog";
    pressKeys("Escape");
    const QImage open = drawnText("Wedge", 11, false);
    ASSERT_TRUE(waitForText(open, std::chrono::seconds(30))) << "no main window";
    clickAt(windowCorner() + QPoint(20, 8));
    pressKeys("Down Return");
    ASSERT_TRUE(waitForWindow("Open \\(Training\\)")) << "File > Open shows no cloud dialog";
    pressKeys("Escape");
    QThread::msleep(1500);
    EXPECT_FALSE(windowName().empty()) << "the main window went";

    chooseExit();
    const std::optional<int> status = program.endsWithin(std::chrono::seconds(5));
    if (!status) saveShot(grabScreen(), "smoke-exit");
    EXPECT_EQ(status, std::optional<int>(0)) << "the program runs on after Exit";
}

// The screen rectangle of the first visible window whose title matches.
QRect windowRect(const std::string& title) {
    const std::string shell =
        commandOutput("xdotool getwindowgeometry --shell $(xdotool search --onlyvisible --name '^" +
                      title + "' | head -1)");
    const auto value = [&](const std::string& key) {
        const std::size_t at = shell.find(key + "=");
        return at == std::string::npos ? 0 : std::atoi(shell.c_str() + at + key.size() + 1);
    };
    return {value("X"), value("Y"), value("WIDTH"), value("HEIGHT")};
}

// Waits until the text shows in the area (at one of the pixel heights) and clicks its middle;
// false, with a picture of the screen under `shot`, when it does not show in time.
bool clickText(const std::string& text, const QRect& area, const std::string& shot,
               bool bold = false, std::initializer_list<int> heights = {11, 12, 13, 14, 10},
               std::chrono::seconds time = std::chrono::seconds(20)) {
    const auto until = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < until) {
        if (const std::optional<FoundText> found =
                findTextOfSize(grabScreen(), text, heights, bold, area)) {
            clickAt(centreOf(found->at, found->text));
            return true;
        }
        QThread::msleep(300);
    }
    saveShot(grabScreen(), shot);
    return false;
}

void typeText(const std::string& text) {
    commandOutput("xdotool type --delay 60 '" + text + "'");
    QThread::msleep(300);
}

// The names of the farm's blocks as the console reads them from the file, one a line; empty
// when it cannot be read.
std::string blockNamesInFile(const ScratchFolder& folder, const std::string& file) {
    const ProgramRun run = runProgram(folder, {file, "/N", "/B*"});
    if (run.status != 0) return {};
    std::string name = run.out;
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r' || name.back() == ' '))
        name.pop_back();
    return name;
}

// Renames the block shown in the tree under `name` in place (F2) to `newName`.
bool renameBlock(const std::string& name, const std::string& newName, const std::string& shot) {
    const QRect window = windowRect("Verdane Dairy");
    const QRect tree(window.left(), window.top() + 40, 320, window.height() - 40);
    // The first click may only give the main window the focus.
    if (!clickText(name, tree, shot)) return false;
    QThread::msleep(800);
    if (!clickText(name, tree, shot)) return false;
    QThread::msleep(1500);
    pressKeys("F2");
    pressKeys("ctrl+a");
    typeText(newName);
    pressKeys("Return");
    QThread::msleep(800);
    return true;
}

// On a fresh profile (no cloud account) the window starts in training mode: the welcome form's
// New Farm and New File make a farm, which opens, is renamed, saved with Ctrl+S and reopened
// with its name after the program has been closed and started again.
TEST_F(WindowSmoke, InTrainingANewFarmIsMadeSavedAndReopened) {
    {
        const RunningProgram program(m_folder.makeFolder("home"), {}, m_environment);
        expectNoStartUpError(program);
        ASSERT_TRUE(waitForWindow("Welcome \\(Training\\)")) << "no welcome form";
        const QRect welcome = windowRect("Welcome");
        ASSERT_TRUE(clickText("New Farm", welcome, "training-new-farm"));
        ASSERT_TRUE(waitForWindow("New Farm")) << "New Farm shows no form";
        pressKeys("ctrl+a");
        typeText("Hilltop");
        pressKeys("Tab");
        typeText("Waikato");
        pressKeys("Tab");
        typeText("Waipa");
        pressKeys("Tab ctrl+a");
        typeText("50");
        pressKeys("Return");
        if (!waitForWindow("Confirm New Farm", std::chrono::seconds(10))) {
            saveShot(grabScreen(), "training-new-farm-form");
            FAIL() << "Create Farm asks for no confirmation";
        }
        pressKeys("Return");
        ASSERT_TRUE(clickText("New File", welcome, "training-new-file"));
        ASSERT_TRUE(waitForWindow("New File")) << "New File shows no form";
        pressKeys("Return");
        QThread::msleep(1000);
        const QRect bottom(welcome.left() + welcome.width() / 2, welcome.bottom() - 60,
                           welcome.width() / 2, 60);
        ASSERT_TRUE(clickText("Open", bottom, "training-open"));
        // The new file's farm in the tree, by the cloud farm's name or its own.
        const QRect window = windowRect("Verdane Dairy");
        const QRect tree(window.left(), window.top() + 40, 320, window.height() - 40);
        std::string farmName;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (farmName.empty() && std::chrono::steady_clock::now() < until) {
            const QImage screen = grabScreen();
            for (const char* name : {"Hilltop", "New Farm"})
                if (farmName.empty() && findTextOfSize(screen, name, {11, 12}, false, tree))
                    farmName = name;
            if (farmName.empty()) QThread::msleep(300);
        }
        if (farmName.empty()) saveShot(grabScreen(), "training-opened");
        ASSERT_FALSE(farmName.empty()) << "the new farm is not in the tree";
        EXPECT_TRUE(windowName().ends_with(" (Training)")) << windowName();
        // The farm shows its pages (the model runs for them); its block is renamed.
        ASSERT_TRUE(clickText(farmName, tree, "training-farm"));
        QThread::msleep(1500);
        ASSERT_TRUE(renameBlock("Block 1", "Ridgeway", "training-rename"));
        pressKeys("ctrl+s");
        QThread::msleep(1500);
        // Saved: Exit asks nothing.
        chooseExit();
        const std::optional<int> status = program.endsWithin(std::chrono::seconds(10));
        if (!status) saveShot(grabScreen(), "training-exit");
        ASSERT_EQ(status, std::optional<int>(0)) << "Exit did not end the program";
    }
    // Started again: the welcome form offers the farm's file, which opens with its new name.
    const RunningProgram program(m_folder.makeFolder("home"), {}, m_environment);
    expectNoStartUpError(program);
    ASSERT_TRUE(waitForWindow("Welcome \\(Training\\)")) << "no welcome form";
    const QRect welcome = windowRect("Welcome");
    const QRect bottom(welcome.left() + welcome.width() / 2, welcome.bottom() - 60,
                       welcome.width() / 2, 60);
    ASSERT_TRUE(clickText("Open", bottom, "training-reopen"));
    const QRect tree = windowRect("Verdane Dairy").adjusted(0, 40, 0, 0);
    const QImage ridgeway = drawnText("Ridgeway", 11, false);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool isReopened = false;
    while (!isReopened && std::chrono::steady_clock::now() < until) {
        isReopened =
            findText(grabScreen(), ridgeway, QRect(tree.left(), tree.top(), 320, tree.height()))
                .has_value();
        QThread::msleep(300);
    }
    if (!isReopened) saveShot(grabScreen(), "training-reopened");
    EXPECT_TRUE(isReopened) << "the reopened farm lost its edit";
    chooseExit();
    EXPECT_EQ(program.endsWithin(std::chrono::seconds(10)), std::optional<int>(0));
}

// A farm opened from a farm file on the computer, edited, is written back to that file by
// Ctrl+S and, after another edit, by the close question's "Yes! Keep my changes".
TEST_F(WindowSmoke, ALocalFarmFileIsSavedByCtrlSAndByTheCloseQuestion) {
    const std::string file = m_folder / "Local.vdnd";
    std::filesystem::copy_file(m_farm, file);
    const RunningProgram program(m_folder.makeFolder("home"), {}, m_environment);
    expectNoStartUpError(program);
    ASSERT_TRUE(waitForWindow("Welcome \\(Training\\)")) << "no welcome form";
    pressKeys("Escape");
    ASSERT_TRUE(waitForText(drawnText("Wedge", 11, false), std::chrono::seconds(30)))
        << "no main window";
    // Local > Open Local File...
    clickAt(windowCorner() + QPoint(20, 8));
    pressKeys("Right Right Right Right Right Right Return");
    if (!waitForWindow("Open", std::chrono::seconds(10))) {
        saveShot(grabScreen(), "local-open-menu");
        FAIL() << "Local > Open Local File... shows no file dialog";
    }
    typeText(file);
    pressKeys("Return");
    ASSERT_TRUE(renameBlock("Block", "Ridgeway", "local-opened"));
    pressKeys("ctrl+s");
    std::string saved;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (saved != "Ridgeway" && std::chrono::steady_clock::now() < until) {
        QThread::msleep(500);
        saved = blockNamesInFile(m_folder, file);
    }
    EXPECT_EQ(saved, "Ridgeway") << "Ctrl+S did not write the farm's file";

    ASSERT_TRUE(renameBlock("Ridgeway", "Valley", "local-renamed"));
    chooseExit();
    ASSERT_TRUE(waitForWindow("Close", std::chrono::seconds(10))) << "Exit asks nothing";
    ASSERT_TRUE(clickText("Yes!", grabScreen().rect(), "local-close-question", true,
                          {21, 20, 22, 19, 18, 16}));
    const std::optional<int> status = program.endsWithin(std::chrono::seconds(10));
    if (!status) saveShot(grabScreen(), "local-exit");
    EXPECT_EQ(status, std::optional<int>(0)) << "the program runs on after Exit";
    EXPECT_EQ(blockNamesInFile(m_folder, file), "Valley") << "the close question did not save";
}

// What the program answers on the X screen: the keys the window's shortcuts and focus deliver,
// the buttons of its start-up forms.
class WindowAnswers : public WindowSmoke {};

// Without a stored cloud token and with training switched off, the start-up error form shows
// Continue and Exit; Exit ends the program.
TEST_F(WindowAnswers, ExitInTheStartUpErrorFormEndsTheProgram) {
    const std::string home = m_folder.makeFolder("home");
    m_folder.write("home/config/Verdane/Dairy/settings.ini", "[GENERAL]\ntraining=0\n");
    const RunningProgram program(home, {}, m_environment);
    if (!waitForWindow("Verdane Cloud")) {
        saveShot(grabScreen(), "answers-no-error-form");
        FAIL() << "no start-up error form";
    }
    ASSERT_TRUE(clickText("Exit", windowRect("Verdane Cloud"), "answers-error-form"));
    const std::optional<int> status = program.endsWithin(std::chrono::seconds(10));
    if (!status) saveShot(grabScreen(), "answers-after-exit");
    EXPECT_EQ(status, std::optional<int>(0)) << "the program runs on after Exit";
}

// On "All", a key typed into the feed table after a click on one of its cells says to select
// Milkers or Dries first, in a message box over the window.
TEST_F(WindowAnswers, TypingInTheFeedTableOnAllSaysToSelectMilkersOrDries) {
    const RunningProgram program(m_folder.makeFolder("home"), {m_farm}, m_environment);
    expectNoStartUpError(program);
    const QImage dairy = drawnText("Dairy", 11, false);
    const std::optional<QPoint> dairyAt = waitForText(dairy);
    ASSERT_TRUE(dairyAt) << "no enterprise in the tree";
    // The first click after the start-up may only give the main window the focus.
    clickAt(centreOf(*dairyAt, dairy));
    QThread::msleep(800);
    clickAt(centreOf(*dairyAt, dairy));
    pressKeys("Right Down");
    const QImage performance = drawnText("Performance", 11, false);
    const std::optional<QPoint> pageAt = waitForText(performance, std::chrono::seconds(30));
    if (!pageAt) saveShot(grabScreen(), "answers-no-performance");
    ASSERT_TRUE(pageAt) << "no performance page in the menu";
    clickAt(centreOf(*pageAt, performance));
    QThread::msleep(3000);
    const std::optional<FoundText> feedRow =
        findTextOfSize(grabScreen(), "Select a Feed", {11, 12}, true);
    if (!feedRow) saveShot(grabScreen(), "answers-no-feed-table");
    ASSERT_TRUE(feedRow) << "no feeding table";
    // The page opens on "All". The pasture row lies under the feed choice; its first month's
    // cell right of the captions.
    const QRect window = windowRect("Verdane Dairy");
    const QRect captions(feedRow->at.x() - 4, feedRow->at.y() + feedRow->text.height(), 200, 40);
    const std::optional<FoundText> pasture =
        findTextOfSize(grabScreen(), "Pasture", {11, 12}, true, captions);
    ASSERT_TRUE(pasture) << "no pasture row";
    clickAt(QPoint(feedRow->at.x() + 204, pasture->at.y() + pasture->text.height() / 2));
    QThread::msleep(500);
    ASSERT_FALSE(isWindowShown("Verdane Dairy")) << "a message before any key";
    pressKeys("5");
    const bool isHintShown = waitForWindow("Verdane Dairy", std::chrono::seconds(10));
    saveShot(grabScreen(), "answers-feed-table-key");
    ASSERT_TRUE(isHintShown) << "the key was taken without a word";
    const QRect box = windowRect("Verdane Dairy");
    EXPECT_TRUE(
        findText(grabScreen(), drawnSystemText("To edit intakes, first select either"), box))
        << "the message is not the hint";
    EXPECT_TRUE(window.contains(box.center())) << "the message lies outside the window";
    pressKeys("Return");
    QThread::msleep(500);
    EXPECT_FALSE(isWindowShown("Verdane Dairy")) << "the message stays";
    EXPECT_TRUE(program.running());
}

// The enterprise's name typed into its field and not yet left, the window closed from its title
// bar: the close question asks about the change, and "Yes! Keep my changes" writes it.
TEST_F(WindowAnswers, ANameTypedButNotYetLeftIsAskedAboutWhenTheWindowCloses) {
    const std::string file = m_folder / "Local.vdnd";
    std::filesystem::copy_file(m_farm, file);
    const RunningProgram program(m_folder.makeFolder("home"), {}, m_environment);
    expectNoStartUpError(program);
    ASSERT_TRUE(waitForWindow("Welcome \\(Training\\)")) << "no welcome form";
    pressKeys("Escape");
    ASSERT_TRUE(waitForText(drawnText("Wedge", 11, false), std::chrono::seconds(30)))
        << "no main window";
    // Local > Open Local File...
    clickAt(windowCorner() + QPoint(20, 8));
    pressKeys("Right Right Right Right Right Right Return");
    ASSERT_TRUE(waitForWindow("Open", std::chrono::seconds(10))) << "no file dialog";
    typeText(file);
    pressKeys("Return");
    const QRect window = windowRect("Verdane Dairy");
    const QRect tree(window.left(), window.top() + 40, 320, window.height() - 40);
    // The first click may only give the main window the focus.
    ASSERT_TRUE(clickText("Dairy", tree, "answers-local-opened"));
    QThread::msleep(800);
    ASSERT_TRUE(clickText("Dairy", tree, "answers-local-opened"));
    QThread::msleep(1500);
    // The name's field lies two rows above the milk contract's, right of the captions.
    const QRect card(window.left() + 420, window.top() + 60, window.width() - 420, 200);
    const QImage page = grabScreen();
    std::optional<FoundText> contract =
        findTextOfSize(page, "Milk Contract", {11, 12}, false, card);
    if (!contract) {
        const QImage drawn = drawnSystemText("Milk Contract");
        if (const std::optional<QPoint> at = findText(page, drawn, card))
            contract = FoundText{*at, drawn, 0};
    }
    if (!contract) saveShot(page, "answers-enterprise");
    ASSERT_TRUE(contract) << "no enterprise properties";
    clickAt(contract->at + QPoint(200, contract->text.height() / 2 - 47));
    pressKeys("End");
    typeText(" Herd");
    ASSERT_TRUE(requestClose("Verdane Dairy"));
    const bool isAsked = waitForWindow("Close", std::chrono::seconds(10));
    if (!isAsked) saveShot(grabScreen(), "answers-close-typed");
    ASSERT_TRUE(isAsked) << "the window closed without a word about the name typed";
    ASSERT_TRUE(clickText("Yes!", grabScreen().rect(), "answers-close-question", true,
                          {21, 20, 22, 19, 18, 16}));
    EXPECT_EQ(program.endsWithin(std::chrono::seconds(10)), std::optional<int>(0))
        << "the program runs on after the close question";
    const ProgramRun names = runProgram(m_folder, {file, "/N", "/E*"});
    EXPECT_NE(names.out.find("Dairy Herd"), std::string::npos) << names.out;
}

}  // namespace
}  // namespace verdane::test
