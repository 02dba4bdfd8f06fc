/*
 * Holds one process-wide handler in a function-local static and forwards each request only when
 * both a handler and a device exist.
 */
#include "page/pictures/picturerepaint.h"

namespace {

PictureRepaintHandler& Handler()
{
    static PictureRepaintHandler handler;
    return handler;
}

}  // namespace

void SetPictureRepaintHandler(PictureRepaintHandler handler)
{
    Handler() = std::move(handler);
}

void RequestPictureRepaint(QPaintDevice* device, const QRect& area)
{
    if (Handler() && device)
        Handler()(device, area);
}
