#pragma once

// Pictures for page images: a picture file, or one of the built-in ones.

#include "page/pagepicture.h"
#include "page/pictures/picture.h"

// A loaded picture file; nullptr when it could not be loaded (error says why).
PagePicturePtr LoadPagePicture(const QString& path, PictureError* error = nullptr);

// The header picture a worksheet starts with.
PagePicturePtr BuiltInHeaderPicture();
// The red check mark shown on an answer key.
PagePicturePtr AnswerKeyPicture();
