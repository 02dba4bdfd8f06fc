# Precompiled Qt headers. Parsing Qt's headers is most of the time a source
# file takes to compile, so each group of targets that is compiled with the
# same flags parses them once: the core library's header serves the
# command-line program, the widget library's serves the window program and
# the benchmarks, and the test support libraries' (with Qt Test) serve the
# suites. Only Qt and standard headers go in, so a change to our own headers
# never rebuilds them.
option(TALLYMOOR_PRECOMPILED_HEADERS "Precompile the Qt headers" ON)

# ccache caches a compile that uses a precompiled header only when told that
# the header's definitions and time stamps may be trusted.
if(TALLYMOOR_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

set(TALLYMOOR_CORE_PCH
    <algorithm> <array> <cstdint> <functional> <memory> <optional> <vector>
    <QByteArray> <QColor> <QDir> <QFile> <QFileInfo> <QFont> <QFontMetricsF>
    <QHash> <QImage> <QList> <QLocale> <QMap> <QObject> <QPainter> <QPointF>
    <QRectF> <QRegularExpression> <QSet> <QSizeF> <QString> <QStringList>
    <QVariant> <QVector>)
set(TALLYMOOR_UI_PCH
    ${TALLYMOOR_CORE_PCH}
    <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFrame>
    <QGridLayout> <QGroupBox> <QHBoxLayout> <QLabel> <QLineEdit> <QPushButton>
    <QRadioButton> <QTabWidget> <QToolBar> <QToolButton> <QVBoxLayout> <QWidget>)

# Gives `target` its own precompiled header of `headers`.
function(tallymoor_precompile target)
  if(TALLYMOOR_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# Lets `target` use the precompiled header of `from`, which must be compiled
# with the same flags and definitions that the Qt headers look at.
function(tallymoor_reuse_precompiled target from)
  if(TALLYMOOR_PRECOMPILED_HEADERS)
    set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${from})
  endif()
endfunction()
