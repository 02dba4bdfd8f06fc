/*
 * Gives the page PagePicture objects. FilePagePicture forwards size and drawing to a Picture
 * loaded from a file, and the built-in pictures are read from Qt resources as SVG.
 */
#include "page/pictures/filepagepicture.h"

#include <QFile>

namespace {

class FilePagePicture final : public PagePicture {
public:
    explicit FilePagePicture(Picture picture)
        : m_picture(std::move(picture))
    {
    }
    QSizeF naturalSize() const override { return m_picture.naturalSize(); }
    void draw(QPainter& painter, const QRectF& target) const override { m_picture.draw(&painter, target); }

private:
    Picture m_picture;
};

PagePicturePtr builtIn(const char* resource)
{
    QFile file(QString::fromLatin1(resource));
    // A resource that cannot be opened yields nullptr.
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return std::make_shared<SvgPagePicture>(file.readAll());
}

}  // namespace

PagePicturePtr LoadPagePicture(const QString& path, PictureError* error)
{
    Picture picture = Picture::fromFile(path);
    // error is filled whenever it is given, before the null check, so a caller also sees the
    // picture's error value when loading succeeds.
    if (error)
        *error = picture.error();
    if (picture.isNull())
        return nullptr;
    return std::make_shared<FilePagePicture>(std::move(picture));
}

PagePicturePtr BuiltInHeaderPicture()
{
    // Loaded once, on the first call; every later call shares the same picture.
    static const PagePicturePtr picture = builtIn(":/pictures/header-default.svg");
    return picture;
}

PagePicturePtr AnswerKeyPicture()
{
    static const PagePicturePtr picture = builtIn(":/pictures/answer-key.svg");
    return picture;
}
