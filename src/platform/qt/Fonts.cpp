#include "platform/qt/Fonts.h"

#include "platform/rtl/Error.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace verdane {

namespace {

const QString LiberationSans = QStringLiteral("Liberation Sans");

// Where Debian's fonts-liberation and fonts-liberation2 put the faces.
const char* const FontFolders[] = {"/usr/share/fonts/truetype/liberation",
                                   "/usr/share/fonts/truetype/liberation2"};

bool isKnown() {
    return QFontDatabase::families().contains(LiberationSans);
}

}  // namespace

void installFonts() {
    if (!isKnown()) {
        for (const char* folder : FontFolders) {
            const QDir directory(QString::fromUtf8(folder));
            for (const QString& file :
                 directory.entryList({QStringLiteral("LiberationSans-*.ttf")}, QDir::Files))
                QFontDatabase::addApplicationFont(directory.filePath(file));
        }
    }
    if (!isKnown())
        throw Error(
            "The font Liberation Sans was not found; install the package fonts-liberation.");
    // The panel buttons draw in Tahoma, which Debian does not ship; Liberation Sans is near it.
    for (const QString& family : {QStringLiteral("Arial"), QStringLiteral("Tahoma")}) {
        QFont::removeSubstitutions(family);
        QFont::insertSubstitution(family, LiberationSans);
    }
}

}  // namespace verdane
