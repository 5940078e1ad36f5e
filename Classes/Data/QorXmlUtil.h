#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Data/QorSettingTypes.h"
#include "Classes/Game/QorGameDefine.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

// The local data file "qor.xml" in the writable folder: the settings groups under `LocalData`
// and the saved game records under `ChessManual`. The document stays in memory for the run and
// every change saves the whole file, once per change: a save killed at any moment leaves the
// file of the change before or of the change itself. Main thread only.
class QorXmlUtil {
public:
    static QorXmlUtil* getInstance();

    // Opens "qor.xml", or creates it when it is missing or unusable; false when a new file
    // could not be saved.
    bool createXmlFile();

    bool writeLocalData(std::string group, std::string key, bool value);
    bool writeLocalData(std::string group, std::string key, int value);
    bool writeLocalData(std::string group, std::string key, const char* value);

    // Runs `writes` (writeLocalData calls that make one change, such as a whole group) and saves
    // the file once after them instead of after each; true when every write and the save
    // succeeded. Nothing is saved when `writes` fails.
    bool writeTogether(const std::function<bool()>& writes);

    bool readLocalData(std::string group, std::string key, bool& value);
    bool readLocalData(std::string group, std::string key, int& value);
    bool readLocalData(std::string group, std::string key, std::string& value);

    bool writeChessManual(std::string name, std::vector<tagQorManualItem*>* record,
                          emGridNumType gridNumType, emFirstPlayer firstPlayer);
    // Reads a saved record; false (and nothing changed) when it is missing, has no first move or
    // does not describe a playable game. The caller owns the items it adds to `record`.
    bool readChessManual(std::string name, std::vector<tagQorManualItem*>& record,
                         emGridNumType& gridNumType, emFirstPlayer& firstPlayer);
    // Appends one empty move element per item to `recordElement` (which writeChessManual has
    // emptied) and answers the number of move elements made; writeChessManual fills them and
    // saves.
    int createChessMaual(std::string name, std::vector<tagQorManualItem*>* record,
                         tinyxml2::XMLElement* recordElement);

private:
    QorXmlUtil();
    ~QorXmlUtil();

    // Builds the skeleton of a new file in a fresh document and saves it.
    bool createNewDocument();
    // Replaces the file by the document, so that an interrupted save leaves the previous file
    // whole.
    bool saveFile();
    // Saves, unless the write is part of a writeTogether change; true then.
    bool saveUnlessHeld();
    // The group element under `LocalData`, made and appended when `create` is set and it is
    // missing; null when missing otherwise.
    tinyxml2::XMLElement* groupElement(const std::string& group, bool create);

    std::unique_ptr<tinyxml2::XMLDocument> m_pDocument;
    tinyxml2::XMLElement* m_pLocalData = nullptr;
    tinyxml2::XMLElement* m_pChessManual = nullptr;
    std::string m_strFilePath;
    // Set while writeTogether runs its writes.
    bool m_bHoldSaves = false;
};
