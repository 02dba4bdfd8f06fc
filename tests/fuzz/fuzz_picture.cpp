// libFuzzer entry point for the picture loader and metafile player. Not part
// of the normal build; build by hand against the core library, e.g.
//   clang++ -fsanitize=fuzzer,address -std=c++17 -fPIC -Isrc \
//     $(pkg-config --cflags Qt6Gui Qt6Svg) tests/fuzz/fuzz_picture.cpp \
//     src/page/pictures/*.cpp $(pkg-config --libs Qt6Gui Qt6Svg) -o fuzz_picture
// and run with QT_QPA_PLATFORM=minimal.

#include "page/pictures/picture.h"

#include <QGuiApplication>
#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char arg0[] = "fuzz_picture";
    static char* argv[] = {arg0, nullptr};
    static QGuiApplication app(argc, argv);
    const Picture picture = Picture::fromData(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
    if (!picture.isNull())
        picture.toImage(QSize(64, 48));
    return 0;
}
