// libFuzzer entry point for the worksheet file reader. Built with
// -DTALLYMOOR_BUILD_FUZZERS=ON by clang (see README.md, "Fuzzing"). A record
// that reads must write and read back to the same bytes.

#include "files/worksheetfilecodec.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const WorksheetRecordResult result = DecodeWorksheetRecord(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (result.Ok()) {
        const QByteArray written = EncodeWorksheetRecord(result.Record);
        if (EncodeWorksheetRecord(DecodeWorksheetRecord(written).Record) != written)
            std::abort();
    }
    return 0;
}
