#pragma once

// Points the settings store, the documents folder and the other per-user
// folders at a fresh temporary folder for the life of the object, and
// resets the program-wide settings.

#include <QMap>
#include <QTemporaryDir>

class TempStore {
public:
    TempStore();
    ~TempStore();
    QString path() const { return m_dir.path(); }
    // The text stored at a store path ("Options", "Panel/PanelWidth").
    QString storedText(const QString& group, const QString& name) const;
    void store(const QString& group, const QString& name, const QString& text) const;
    // Stores many texts at once, by "group/name" ("Printing/LMargin").
    void storeAll(const QMap<QString, QString>& textsByPath) const;

private:
    QTemporaryDir m_dir;
};
