#include "common/namedmessage.h"

#include <QCoreApplication>

QString NamedMessage(const QString& name, const QString& message)
{
    //: A program's, file's or option's name, then what is said about it.
    return QCoreApplication::translate("Messages", "%1: %2").arg(name, message);
}
