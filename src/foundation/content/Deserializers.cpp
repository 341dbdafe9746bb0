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

// Reads a table as it is usually written, several times faster than the general reader above: one object whose values
// are texts or null, in valid UTF-8, with no escaped surrogate. At anything else it gives up, and the general reader
// takes the whole text again, so that odd input and errors are handled in one place.
class PlainTableScanner {
public:
    explicit PlainTableScanner(QByteArrayView text)
        : _at(text.begin())
        , _end(text.end())
        , _isValidUtf8(text.isValidUtf8())
    {
    }

    std::optional<StringTable> Scan()
    {
        StringTable table;
        if (!_isValidUtf8 || !Take('{'))
            return std::nullopt;
        if (Take('}'))
            return AtEnd() ? std::optional(std::move(table)) : std::nullopt;
        do {
            std::optional<QString> key = Text();
            if (!key || !Take(':'))
                return std::nullopt;
            SkipSpace();
            if (_end - _at >= 4 && QByteArrayView(_at, 4) == "null") {
                _at += 4;
            } else if (std::optional<QString> text = Text()) {
                table.insert(std::move(*key), std::move(*text));
            } else {
                return std::nullopt;
            }
        } while (Take(','));
        return Take('}') && AtEnd() ? std::optional(std::move(table)) : std::nullopt;
    }

private:
    void SkipSpace()
    {
        while (_at < _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t'))
            ++_at;
    }

    bool Take(char wanted)
    {
        SkipSpace();
        return _at < _end && *_at == wanted && ++_at;
    }

    bool AtEnd()
    {
        SkipSpace();
        return _at == _end;
    }

    // Moves past characters that stand for themselves.
    void SkipPlain()
    {
        while (_at < _end && *_at != '"' && *_at != '\\' && static_cast<unsigned char>(*_at) >= 0x20)
            ++_at;
    }

    // Decoded from UTF-8 in one piece, as the general reader does, for the same treatment of a leading BOM.
    std::optional<QString> Text()
    {
        if (!Take('"'))
            return std::nullopt;
        const char* start = _at;
        SkipPlain();
        if (_at < _end && *_at == '"')
            return QString::fromUtf8(start, _at++ - start);

        QByteArray utf8(start, _at - start);
        while (_at < _end && *_at == '\\' && ++_at < _end) {
            const std::optional<char16_t> escaped = Escaped();
            if (!escaped)
                return std::nullopt;
            utf8 += QStringView(&*escaped, 1).toUtf8();
            const char* run = _at;
            SkipPlain();
            utf8.append(run, _at - run);
        }
        return _at < _end && *_at++ == '"' ? std::optional(QString::fromUtf8(utf8)) : std::nullopt;
    }

    // The character after a backslash, which has been passed.
    std::optional<char16_t> Escaped()
    {
        static constexpr std::string_view Plain = "\"\\/bfnrt", Meant = "\"\\/\b\f\n\r\t";
        const char kind = *_at++;
        if (const size_t index = Plain.find(kind); index != std::string_view::npos)
            return Meant[index];
        if (kind != 'u' || _end - _at < 4)
            return std::nullopt;
        char16_t code = 0;
        for (const char digit : QByteArrayView(_at, 4)) {
            const int value = HexDigit(digit);
            if (value < 0)
                return std::nullopt;
            code = static_cast<char16_t>(code * 16 + value);
        }
        _at += 4;
        return QChar::isSurrogate(code) ? std::nullopt : std::optional(code);
    }

    static int HexDigit(char digit)
    {
        if (digit >= '0' && digit <= '9')
            return digit - '0';
        const char lower = static_cast<char>(digit | 0x20);
        return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
    }

    const char* _at;
    const char* _end;
    bool _isValidUtf8;
};

} // namespace

void LocalizationDeserializer::Deserialize(const QByteArray& json, ResourceData& resourceData,
                                           const QString& name) const
{
    if (std::optional<StringTable> table = PlainTableScanner(json).Scan()) {
        resourceData.AddData(name, std::move(*table));
        return;
    }
    StringTableReader reader;
    Json::sax_parse(json.begin(), json.end(), &reader);
    if (reader.table)
        resourceData.AddData(name, std::move(*reader.table));
}
