#pragma once

namespace verdane {

class TCloudModel;

// What a farm's cloud identity needs of the cloud model it is linked to. The cloud models live
// above the domain tier, so the identity reaches them through this interface; the model class
// implements it.
class CloudModelAccess {
public:
    virtual ~CloudModelAccess() = default;
    virtual TCloudModel* CloudModel() = 0;
    // The user's role on the cloud farm that holds the model.
    virtual int UserRole() const = 0;
    // Releases the model's lock on the server.
    virtual void Unlock() = 0;
    // The estimated area (hectares) of the cloud farm that holds the model.
    virtual float FarmArea() = 0;
};

}  // namespace verdane
