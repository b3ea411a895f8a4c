/*
 * Records drawing into a QPicture and stores it in a small file format of its own. A recording
 * runs from BeginRecording to EndRecording, and the painter and canvas exist only in between.
 * Saving and loading use the same field order, so a change to one needs the same change in the
 * other.
 */
#include "platform/qt/QtPicture.h"

#include "platform/qt/PainterCanvas.h"
#include "platform/rtl/Error.h"

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QPainter>

namespace verdane {

namespace {

constexpr quint32 pictureFileMark = 0x56445031;  // "VDP1"
// Larger sizes are no picture this program made.
constexpr qint32 pictureSizeLimit = 1000000;

}  // namespace

QtPicture::QtPicture() = default;

QtPicture::~QtPicture() {
    if (m_painter) EndRecording();
}

// The canvas returned belongs to this object and is gone after EndRecording, the next Begin call
// or a successful load, so callers must not keep it.
Canvas& QtPicture::BeginRecording(int AWidth, int AHeight, int APixelsPerInch) {
    // An open painter still draws on m_picture, so it is ended before the picture is replaced.
    if (m_painter) EndRecording();
    m_picture = QPicture();
    m_width = AWidth;
    m_height = AHeight;
    m_pixelsPerInch = APixelsPerInch;
    m_painter = std::make_unique<QPainter>(&m_picture);
    m_canvas = std::make_unique<PainterCanvas>(*m_painter);
    m_canvas->setPixelsPerInch(APixelsPerInch);
    return *m_canvas;
}

Canvas& QtPicture::BeginMappedRecording(int AWidth, int AHeight, int ALogicalWidth,
                                        int ALogicalHeight, int APixelsPerInch) {
    Canvas& canvas = BeginRecording(AWidth, AHeight, APixelsPerInch);
    // With a width of 600 and a logical width of 300 the factor is 2, and a point drawn at x = 10
    // is recorded at 20. A logical size of zero or less leaves the recording unscaled.
    if (ALogicalWidth > 0 && ALogicalHeight > 0)
        m_painter->scale(static_cast<double>(AWidth) / ALogicalWidth,
                         static_cast<double>(AHeight) / ALogicalHeight);
    return canvas;
}

void QtPicture::EndRecording() {
    if (!m_painter) return;
    // The canvas refers to the painter and therefore goes first.
    m_canvas.reset();
    m_painter->end();
    m_painter.reset();
    // Fixes the bounds to the declared size instead of the extent of what was drawn.
    m_picture.setBoundingRect(QRect(0, 0, m_width, m_height));
}

// Call it after EndRecording, since the recorded data is complete only once the painter has ended.
void QtPicture::SaveToFile(const std::string& AFileName) const {
    QFile file(QString::fromStdString(AFileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Error("Unable to write the picture " + AFileName + ".");
    QDataStream out(&file);
    out << pictureFileMark << qint32(m_width) << qint32(m_height) << qint32(m_pixelsPerInch)
        << QByteArray(m_picture.data(), static_cast<int>(m_picture.size()));
    // Closing flushes the buffered bytes, so a full disk shows up in the check below.
    file.close();
    if (out.status() != QDataStream::Ok || file.error() != QFileDevice::NoError)
        throw Error("Unable to write the picture " + AFileName + ".");
}

void QtPicture::LoadFromFile(const std::string& AFileName) {
    QFile file(QString::fromStdString(AFileName));
    if (!file.open(QIODevice::ReadOnly))
        throw Error("Unable to read the picture " + AFileName + ".");
    QDataStream in(&file);
    quint32 mark = 0;
    qint32 width = 0;
    qint32 height = 0;
    qint32 pixelsPerInch = 0;
    QByteArray data;
    in >> mark >> width >> height >> pixelsPerInch;
    // The header is checked before the data is read, so that in a foreign file no arbitrary bytes
    // are taken for the data's length.
    const bool isSized = in.status() == QDataStream::Ok && mark == pictureFileMark && width >= 0 &&
                         height >= 0 && pixelsPerInch >= 0 && width <= pictureSizeLimit &&
                         height <= pictureSizeLimit && pixelsPerInch <= pictureSizeLimit;
    if (isSized) in >> data;
    // A QPicture's data opens with its own tag.
    if (!isSized || in.status() != QDataStream::Ok || !data.startsWith("QPIC"))
        throw Error("The file " + AFileName + " is not a picture.");
    QPicture picture;
    picture.setData(data.constData(), static_cast<uint>(data.size()));
    // Members change only from here on; a load that throws leaves the old picture and any open
    // recording as they were.
    if (m_painter) EndRecording();
    m_picture = picture;
    m_width = width;
    m_height = height;
    m_pixelsPerInch = pixelsPerInch;
}

std::unique_ptr<Picture> MakeQtPicture() {
    return std::make_unique<QtPicture>();
}

}  // namespace verdane
