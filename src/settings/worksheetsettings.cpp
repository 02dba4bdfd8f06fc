#include "settings/worksheetsettings.h"

#include <QtGlobal>

// Clamps the index, then creates the label object on first read.
clsHeaderFooterLabels& clsHdrFtr::Labels(int index) const
{
    Q_ASSERT(index >= 0 && index < LabelSlots);
    return m_labels[size_t(qBound(0, index, LabelSlots - 1))].get();
}
