// The content in memory: one object of any type for each resource name, shared by all who read it.
#pragma once

#include <QStringList>

#include <any>
#include <map>

class ResourceData {
public:
    template <class T>
    void AddData(const QString& key, T data)
    {
        _objects[key] = std::move(data);
    }

    // Null when the name is absent or its object is not a T.
    template <class T>
    T* GetData(const QString& key)
    {
        const auto found = _objects.find(key);
        return found == _objects.end() ? nullptr : std::any_cast<T>(&found->second);
    }

    bool Contains(const QString& key) const { return _objects.contains(key); }

    QStringList GetAllKeys() const
    {
        QStringList keys;
        for (const auto& [key, object] : _objects)
            keys.append(key);
        return keys;
    }

private:
    std::map<QString, std::any> _objects;
};
