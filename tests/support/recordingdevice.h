#pragma once

// A paint device at 72 dpi that draws nothing and records where lines and
// shapes land, in device units, so two renderings can be compared. Text
// reaches a device of its own kind as outlines, recorded as shapes.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>

class RecordingDevice : public QPaintDevice {
public:
    QList<QRectF> shapes;   // the bounds of each filled or stroked outline
    QList<QLineF> lines;

    RecordingDevice() : mEngine(this) {}
    QPaintEngine* paintEngine() const override { return const_cast<Engine*>(&mEngine); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: case PdmHeight: return 2000;
        case PdmWidthMM: case PdmHeightMM: return int(2000 * 25.4 / 72);
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 72;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        case PdmDepth: return 32;
        case PdmNumColors: return 0x7fffffff;
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(RecordingDevice* device) : QPaintEngine(AllFeatures), mDevice(device) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyTransform)
                mTransform = state.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath& path) override
        {
            mDevice->shapes << mTransform.map(path).boundingRect();
        }
        void drawLines(const QLineF* lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                mDevice->lines << mTransform.map(lines[i]);
        }
        Type type() const override { return User; }

    private:
        RecordingDevice* mDevice;
        QTransform mTransform;
    };
    Engine mEngine;
};
