#pragma once

// The paper a job is printed on: a paged paint device with its paper and
// the part of it the printer can reach. All lengths are in points.

#include <QMarginsF>
#include <QPageSize>
#include <cstdint>

class QPagedPaintDevice;

struct PrintableArea {
    double PaperWidth = 0;
    double PaperHeight = 0;
    // The printable rectangle on the paper.
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

// Half the unprintable width: how far page x = 0 lies left of the
// printable area's edge once the page is printed at twice its size.
double PrinterMarginOffset(const PrintableArea& area);

// The paper of a paper size code: 5 Legal, 9 A4, anything else Letter.
QPageSize PageSizeForPaperCode(int16_t paperSizeCode);

class PrintDevice {
public:
    virtual ~PrintDevice() = default;
    // Portrait paper of the code; false when the device refuses it.
    virtual bool SetPaper(int16_t paperSizeCode) = 0;
    virtual void SetMonochrome(bool monochrome) = 0;
    // The device a painter draws the job on; pages are full paper.
    virtual QPagedPaintDevice* Device() = 0;
    virtual PrintableArea Area() const = 0;
};

// Any paged device whose unprintable margins are known (none for a PDF
// file): QPdfWriter, or a QPrinter through the wrapper in ui/.
class PagedPrintDevice : public PrintDevice {
public:
    explicit PagedPrintDevice(QPagedPaintDevice* device, QMarginsF unprintable = QMarginsF());
    bool SetPaper(int16_t paperSizeCode) override;
    void SetMonochrome(bool monochrome) override { mMonochrome = monochrome; }
    QPagedPaintDevice* Device() override { return mDevice; }
    PrintableArea Area() const override;
    bool Monochrome() const { return mMonochrome; }

protected:
    // The printer's own margins once the paper is set.
    virtual QMarginsF Unprintable() const { return mUnprintable; }

private:
    QPagedPaintDevice* mDevice;
    QMarginsF mUnprintable;
    bool mMonochrome = false;
};
