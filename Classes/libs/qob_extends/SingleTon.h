#pragma once

/// Gives T one instance, which is built on first use and lasts until the process ends.
template <class T>
class SingleTon {
public:
    static T* getInstance() {
        static T instance;
        return &instance;
    }

    SingleTon(const SingleTon&) = delete;
    SingleTon& operator=(const SingleTon&) = delete;
    virtual ~SingleTon() = default;

protected:
    SingleTon() = default;
};
