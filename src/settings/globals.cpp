#include "settings/globals.h"

AppSettingsRecord AppSettings;
QString RegistryRoot;
QVariant LastRegistryValue;

QString TimesSign;
QString MinusSign;
QString DivisionSign;

#ifdef TALLYMOOR_TRACE_ON
bool TraceOn = true;
#else
bool TraceOn = false;
#endif

QString HandOffPath;
bool OpenFromCommandLine = false;
QString CommandLinePath;
bool OpenFromRecent = false;
QString RecentPath;

bool IsLoading = false;
bool OpeningFromFile = false;
bool IsUpdatingControls = false;
bool ApplyingHeaderFooterEdit = false;

QString DefaultFontName;
QString HelpTopic;
