/*
 * Reads and writes XML files as whole documents, with no state between calls. Loading masks
 * element names that begin with a digit, parses, and takes the mask off again, so callers and the
 * printer see the real names. setValueForKey loads the file through getXMLNodeForKey, changes one
 * element and writes everything back. A null root is the sign that the file gave no usable
 * document.
 */
#include "Classes/libs/qob_extends/WzXML.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstdio>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

using engine::Files;
using engine::logError;
using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

namespace namespaceWz {
namespace {

// The parser refuses names that begin with a digit, though the printer writes them. So they wear
// this mask while they are parsed. It may begin a name, and no key holds it.
constexpr std::string_view MASK = "§";

/// Where the comment or CDATA section at this place ends; the place itself when there is none.
size_t skipVerbatim(const std::string& xml, size_t at) {
    // The place returned is that of the closing mark, from which the caller searches on for the
    // next '<'. An unclosed section gives npos, which ends that search.
    if (xml.compare(at, 4, "<!--") == 0) return xml.find("-->", at);
    if (xml.compare(at, 9, "<![CDATA[") == 0) return xml.find("]]>", at);
    return at;
}

// Opening and closing tags are both masked, so 1a becomes §1a in each and the pair still matches.
// A '<' inside a comment or CDATA section is skipped, as it begins no tag.
std::string maskDigitNames(std::string xml) {
    for (size_t at = xml.find('<'); at != xml.npos; at = xml.find('<', skipVerbatim(xml, at))) {
        if (xml[at + 1] == '!' && skipVerbatim(xml, at) != at) continue;
        at += xml[at + 1] == '/' ? 2 : 1;
        if (std::isdigit(static_cast<unsigned char>(xml[at]))) xml.insert(at, MASK);
    }
    return xml;
}

void unmaskNames(tinyxml2::XMLNode& parent) {
    for (auto* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
        // A copy, because SetName replaces the string that Name points to.
        const std::string name = child->Name();
        if (name.starts_with(MASK)) child->SetName(name.c_str() + MASK.size());
        unmaskNames(*child);
    }
}

/// Any other key would make the whole file unreadable.
bool isElementName(std::string_view key) {
    // Digits may begin a key thanks to the mask: "1st.a" passes, "-a" and "a b" don't.
    const auto mayBegin = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == ':'; };
    return !key.empty() && mayBegin(key.front()) &&
           std::ranges::all_of(key, [&](char c) { return mayBegin(c) || c == '-' || c == '.'; });
}

}  // namespace

bool WzXML::createXMLFile(const std::string& path, const XMLDocument* document) {
    assert(document && "XMLDocument point is NULL!");
    tinyxml2::XMLPrinter printer;
    document->Print(&printer);
    return Files::writeAtomically(path, printer.CStr());
}

WzXML::Document WzXML::loadXMLFile(const std::string& path) {
    auto document = std::make_unique<XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE);
    const auto bytes = Files::read(path);
    if (!bytes) {
        logError("can not read xml file");
        return document;
    }
    const std::string xml = maskDigitNames(*bytes);
    // A failed parse leaves an empty document, whose null root tells getXMLNodeForKey that the
    // file is damaged.
    if (document->Parse(xml.data(), xml.size()) == tinyxml2::XML_SUCCESS) unmaskNames(*document);
    else document->Clear();
    return document;
}

bool WzXML::removeXMLFile(const std::string& path) {
    if (std::remove(path.c_str()) == 0) return true;
    logError("Error deleting file");
    return false;
}

bool WzXML::isXMLFileExist(const std::string& path) {
    // A file that exists but can't be opened for reading counts as missing.
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file) return false;
    std::fclose(file);
    return true;
}

bool WzXML::backupXMLFile(const std::string& source, const std::string& destination) {
    if (isXMLFileExist(source)) return copyFile(source, destination);
    logError("the source file is NOT exist!");
    return false;
}

bool WzXML::copyFile(const std::string& source, const std::string& destination) {
    const auto bytes = Files::read(source);
    return bytes && Files::writeAtomically(destination, *bytes);
}

void WzXML::addDefaultHeader(XMLDocument* document) {
    if (!document) return;
    // It goes in at the end, so call this before the root is added: a declaration must come first.
    document->InsertEndChild(document->NewDeclaration(R"(xml version="1.0" encoding="UTF-8")"));
}

// The element and `root` belong to `document` and die with it. A null result with a root means
// that the key is absent; without a root, that the key was null or the file gave none.
XMLElement* WzXML::getXMLNodeForKey(const std::string& path, const char* key, XMLElement*& root,
                                    Document& document) {
    root = nullptr;
    if (!key) return nullptr;
    document = loadXMLFile(path);
    root = document->RootElement();
    if (root) return root->FirstChildElement(key);
    logError("read root node error: %s is damaged or unreadable, so its defaults are used",
             path.c_str());
    return nullptr;
}

void WzXML::setValueForKey(const std::string& path, const char* key, const char* value) {
    if (!key || !value) return;
    if (!isElementName(key)) return logError("\"%s\" can't be a key of %s", key, path.c_str());

    Document document;
    XMLElement* root = nullptr;
    XMLElement* element = getXMLNodeForKey(path, key, root, document);
    if (!root) return;
    if (!element) element = root->InsertNewChildElement(key);
    element->SetText(value);
    createXMLFile(path, document.get());
}

}  // namespace namespaceWz
