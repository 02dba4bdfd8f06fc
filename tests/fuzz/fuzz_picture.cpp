// libFuzzer entry point for the picture loader and metafile player. Built
// with -DTALLYMOOR_BUILD_FUZZERS=ON by clang in a build folder of its own:
//   CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja \
//     -DTALLYMOOR_BUILD_FUZZERS=ON -DTALLYMOOR_BUILD_TESTS=OFF
//   cmake --build build-fuzz --target fuzz_picture
//   build-fuzz/fuzz/fuzz_picture -max_total_time=60 tests/fuzz/corpus/picture
// The application runs on the minimal platform; no display is needed.

#include "page/pictures/picture.h"

#include <QGuiApplication>
#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 3;
    static char arg0[] = "fuzz_picture";
    static char arg1[] = "-platform";
    static char arg2[] = "minimal";
    static char* argv[] = {arg0, arg1, arg2, nullptr};
    static QGuiApplication app(argc, argv);
    const Picture picture = Picture::fromData(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
    if (!picture.isNull())
        picture.toImage(QSize(64, 48));
    return 0;
}
