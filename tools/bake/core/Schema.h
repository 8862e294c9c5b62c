#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/bake/core/Json.h"

namespace bake {

/// Throws BakeError if the value is not of the wanted form.
using Check = std::function<void(const Json&)>;

/// Every key that an object may have.
using Schema = std::map<std::string, Check>;

void checkObject(const Json& object, const Schema& schema,
                 const std::vector<std::string>& requiredKeys = {});

/// Throws "must be `form`, not ..." unless `holds`.
void expect(bool holds, const Json& value, const std::string& form);

namespace is {

void text(const Json& value);
void flag(const Json& value);
void number(const Json& value);
void positive(const Json& value);
void whole(const Json& value);
void color(const Json& value);
void list(const Json& value);
void object(const Json& value);

Check between(double least, double most);
Check numbers(size_t count);
/// One number, or a list of `count`.
Check numberOr(size_t count);
Check oneOf(std::vector<std::string> words);
Check listOf(Check item);
/// One item, or a list of them that is not empty.
Check oneOrMore(Check item);

}  // namespace is
}  // namespace bake
