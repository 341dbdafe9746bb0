// Decrypts configuration and content files with the build's content key.
#pragma once

#include "engine/scene/SceneComponent.h"

class FernetClient : public SceneComponent, public PersistentSingleton<FernetClient> {
    Q_OBJECT
    QML_ELEMENT

public:
    // The plain text in UTF-8, however old the token is. Raises as SimpleFernet::Decrypt does.
    static QByteArray Decrypt(const QByteArray& token);
};
