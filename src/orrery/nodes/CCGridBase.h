#pragma once
// The base of the meshes a node can be drawn through. While the grid is active the node brackets
// its drawing with beforeDraw and afterDraw: everything between lands in the grid's texture (a
// capture of the window), which afterDraw draws on the mesh that grid effects deform.
//
// Grids are made through the factories of CCGrid3D and CCTiledGrid3D; a size with fewer than one
// cell a side, more cells than 16-bit indices reach, or a failed allocation makes none.
#include "foundation/Geometry.h"
#include "foundation/objects/Ref.h"
#include "orrery/nodes/CCGrabber.h"
#include "orrery/support/ccTypes.h"
#include "orrery/textures/CCTexture2D.h"

#include <string>

class CCNode;

class CCGridBase : public Object {
  public:
    CCGridBase() = default;
    ~CCGridBase() override;

    std::string description() const override;
    virtual const char* className() const { return "CCGridBase"; }

    // On a given texture; false (logged) for a refused size or a failed allocation. An
    // incomplete framebuffer throws "Frame Grabber".
    bool initWithSize(ccGridSize gridSize, CCTexture2D* texture, bool flipped);
    // On a new texture of the window's size (a power of two each side).
    bool initWithSize(ccGridSize gridSize);

    bool active() const { return active_; }
    // Switching off re-applies the director's projection.
    virtual void setActive(bool active);
    int reuseGrid() const { return reuseGrid_; }
    void setReuseGrid(int reuseGrid) { reuseGrid_ = reuseGrid; }
    ccGridSize gridSize() const { return gridSize_; }
    CGPoint step() const { return step_; }
    void setStep(CGPoint step) { step_ = step; }
    CCTexture2D* texture() const { return texture_.get(); }
    void setTexture(CCTexture2D* texture);
    CCGrabber* grabber() const { return grabber_.get(); }
    void setGrabber(CCGrabber* grabber);
    bool isTextureFlipped() const { return isTextureFlipped_; }
    // A change rebuilds the mesh flat.
    void setIsTextureFlipped(bool flipped);

    // Starts capturing into the texture.
    virtual void beforeDraw();
    // Ends the capture and draws the mesh for the node.
    virtual void afterDraw(CCNode* target);

    void set2DProjection();
    void set3DProjection();
    void applyLandscape();

    // Abstract here: each throws "GridBase".
    virtual void blit();
    virtual void reuse();
    // Builds the mesh; false when its arrays cannot be had.
    virtual bool calculateVertexPoints();

  protected:
    // Whether the mesh of this size fits its index type; logs the refusal.
    virtual bool acceptsSize(ccGridSize gridSize) const;

    bool active_ = false;
    int reuseGrid_ = 0;
    ccGridSize gridSize_;
    Ref<CCTexture2D> texture_;
    CGPoint step_;
    Ref<CCGrabber> grabber_;
    bool isTextureFlipped_ = false;
};
