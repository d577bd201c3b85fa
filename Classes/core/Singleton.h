// The base of the game's one-of-a-kind objects. Engine thread only.
#pragma once

#include <memory>

template <class T>
class Singleton {
public:
    // Creates the object on first use.
    static T* getInstance() {
        if (!m_pInstance) m_pInstance = std::make_unique<T>();
        return m_pInstance.get();
    }

protected:
    static void destroyInstance() { m_pInstance.reset(); }

private:
    static std::unique_ptr<T> m_pInstance;
};

template <class T>
std::unique_ptr<T> Singleton<T>::m_pInstance;
