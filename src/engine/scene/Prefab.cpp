/*
 * The shelf owns the tree, so the asset holds just a handle and destroys the tree through it.
 */
#include "engine/scene/Prefab.h"

#include "engine/scene/Scene.h"

Prefab::Prefab(SceneObject& root) : m_root(root) {
    SetName(root.Name());
    root.SetParent(root.GetScene().Shelf());
}

Prefab::~Prefab() {
    if (m_root) m_root->Destroy();
}

Ref<SceneObject> Prefab::Instantiate(SceneObject& parent) const {
    return parent.GetScene().Instantiate(*m_root, parent);
}
