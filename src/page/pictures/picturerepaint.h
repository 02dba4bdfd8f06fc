#pragma once

// A picture drawn only in part on a window (a slow metafile is played over
// several paints) asks for the next paint through here. The core knows no
// widgets: the window layer installs what asking means for its devices.

#include <QRect>
#include <functional>

class QPaintDevice;

// area is in the device's own (logical) coordinates.
using PictureRepaintHandler = std::function<void(QPaintDevice* device, const QRect& area)>;

void SetPictureRepaintHandler(PictureRepaintHandler handler);
// Does nothing until a handler is installed.
void RequestPictureRepaint(QPaintDevice* device, const QRect& area);
