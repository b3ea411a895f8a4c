/*
 * Makes pictures through whichever factory was registered last. Registrations form a stack linked
 * through m_previous, so they must end in the reverse order of their making.
 */
#include "platform/canvas/Picture.h"

#include "platform/rtl/Error.h"

namespace verdane {

namespace {

PictureFactoryRegistration* g_pictureFactory = nullptr;

}  // namespace

Canvas& Picture::BeginMappedRecording(int AWidth, int AHeight, int ALogicalWidth,
                                      int ALogicalHeight, int APixelsPerInch) {
    if (AWidth != ALogicalWidth || AHeight != ALogicalHeight)
        throw Error("This picture cannot be recorded at another scale.");
    return BeginRecording(AWidth, AHeight, APixelsPerInch);
}

PictureFactoryRegistration::PictureFactoryRegistration(PictureFactory AFactory)
    : m_factory(std::move(AFactory)), m_previous(g_pictureFactory) {
    g_pictureFactory = this;
}

PictureFactoryRegistration::~PictureFactoryRegistration() {
    g_pictureFactory = m_previous;
}

std::unique_ptr<Picture> CreatePicture() {
    // A registration holding an empty function counts as no factory, and it hides those below it
    // for as long as it lasts.
    if (g_pictureFactory == nullptr || !g_pictureFactory->m_factory)
        throw Error("Printing needs the window program.");
    return g_pictureFactory->m_factory();
}

}  // namespace verdane
