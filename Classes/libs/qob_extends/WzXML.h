#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace namespaceWz {

/// Operations on XML files whose root has one child element for each key. Unlike in strict XML, an
/// element's name may begin with a digit.
class WzXML : public engine::Ref {
public:
    using Document = std::unique_ptr<tinyxml2::XMLDocument>;

    /// Replaces the file as a whole, or not at all.
    static bool createXMLFile(const std::string& path, const tinyxml2::XMLDocument* document);
    /// The document is empty when the file is unreadable or damaged.
    static Document loadXMLFile(const std::string& path);
    static bool removeXMLFile(const std::string& path);
    static bool isXMLFileExist(const std::string& path);
    static bool backupXMLFile(const std::string& source, const std::string& destination);
    static bool copyFile(const std::string& source, const std::string& destination);
    static void addDefaultHeader(tinyxml2::XMLDocument* document);

    /// Loads the file into `document` and answers the key's element, or null.
    static tinyxml2::XMLElement* getXMLNodeForKey(const std::string& path, const char* key,
                                                  tinyxml2::XMLElement*& root, Document& document);
    /// An unreadable or damaged file is left as it is.
    static void setValueForKey(const std::string& path, const char* key, const char* value);
};

}  // namespace namespaceWz
