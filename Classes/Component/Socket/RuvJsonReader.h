#pragma once

#include <string>

#include <rapidjson/document.h>

// Type-checked reads of the members of a JSON object: a member that is missing, or that holds
// another kind of value than the one asked for, reads as absent. The server's texts are never
// trusted to have the expected kinds.
class RuvJsonReader {
public:
    // The member `name` of `object` when `object` is an object and that member is an object;
    // null otherwise.
    static const rapidjson::Value* getObject(const rapidjson::Value& object, const char* name);
    // The member `name` of `object` when it is an array; null otherwise.
    static const rapidjson::Value* getArray(const rapidjson::Value& object, const char* name);
    // Reads the int member `name` into `out`; false, and `out` unchanged, when there is none.
    static bool getInt(const rapidjson::Value& object, const char* name, int& out);
    // Reads the string member `name` into `out`; false, and `out` unchanged, when there is none.
    static bool getString(const rapidjson::Value& object, const char* name, std::string& out);

private:
    static const rapidjson::Value* getMember(const rapidjson::Value& object, const char* name);
};
