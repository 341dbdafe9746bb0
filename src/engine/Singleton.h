// Objects of which there is one, reached through a static Instance. Nothing here owns them: the engine owns its
// services and the scene its managers, so a process can start and end the whole app many times.
#pragma once

// The first T to be constructed is the instance for as long as it lives. A test replaces a platform service by
// constructing its own before the engine.
template <class T>
class Singleton {
public:
    static T* Instance() { return static_cast<T*>(_instance); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton()
    {
        if (!_instance)
            _instance = this;
    }

    ~Singleton()
    {
        if (IsInstance())
            _instance = nullptr;
    }

    bool IsInstance() const { return _instance == this; }

private:
    static inline Singleton* _instance = nullptr;
};

// What the stage asks of a PersistentSingleton before waking it.
class Discardable {
public:
    virtual bool IsDuplicate() const = 0;

protected:
    ~Discardable() = default;
};

// The second base of a scene component that is a manager. A later duplicate is discarded without ever waking.
template <class T>
class PersistentSingleton : public Singleton<T>, public Discardable {
public:
    bool IsDuplicate() const final { return !this->IsInstance(); }
};
