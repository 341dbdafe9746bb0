#include "foundation/content/Deserializers.h"

namespace {

// Fills the table as the text is scanned. Building a Json first would take quadratic time in the number of keys.
class StringTableReader final : public Json::json_sax_t {
public:
    std::optional<StringTable> table;

    bool start_object(size_t) override
    {
        if (table)
            Refuse();
        table.emplace();
        return true;
    }

    bool key(std::string& key) override
    {
        _key = QString::fromStdString(key);
        return true;
    }

    bool string(std::string& text) override
    {
        if (!table)
            Refuse();
        table->emplace(std::move(_key), QString::fromStdString(text));
        return true;
    }

    bool null() override { return true; }
    bool end_object() override { return true; }

    bool boolean(bool) override { Refuse(); }
    bool number_integer(number_integer_t) override { Refuse(); }
    bool number_unsigned(number_unsigned_t) override { Refuse(); }
    bool number_float(number_float_t, const std::string&) override { Refuse(); }
    bool binary(binary_t&) override { Refuse(); }
    bool start_array(size_t) override { Refuse(); }
    bool end_array() override { Refuse(); }
    bool parse_error(size_t, const std::string&, const Json::exception& error) override
    {
        throw JsonError(error.what());
    }

private:
    [[noreturn]] static void Refuse() { throw JsonError("Expected one flat JSON object of texts."); }

    QString _key;
};

} // namespace

void LocalizationDeserializer::Deserialize(const QByteArray& json, ResourceData& resourceData,
                                           const QString& name) const
{
    StringTableReader reader;
    Json::sax_parse(json.begin(), json.end(), &reader);
    if (reader.table)
        resourceData.AddData(name, std::move(*reader.table));
}
