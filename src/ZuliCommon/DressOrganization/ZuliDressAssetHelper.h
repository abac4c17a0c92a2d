#pragma once

#include <string>
#include <string_view>

// Where the catalogue's bundles lie, below the embedded root or a base address.
namespace glimmora::ZuliCommon::DressOrganization::ZuliDressAssetHelper {

inline const std::string DressBundleRootDirectory = "assetbundles/";
inline const std::string DressBundleInfoDirectory = DressBundleRootDirectory + "infos/";
inline const std::string DressBundleStylePackDirectory = DressBundleRootDirectory + "styles/";
inline const std::string DressBundleModelPackDirectory = DressBundleRootDirectory + "models/";
inline const std::string DressBundleSkinPackDirectory = DressBundleRootDirectory + "skins/";
inline const std::string DressBundleSlotPackDirectory = DressBundleRootDirectory + "slots/";
inline const std::string DressBundleBackgroundDirectory = DressBundleRootDirectory + "bgs/";
inline const std::string DressBundleInfoName = "global_info";
// The index and the style, skin and slot packs.
inline const std::string DressBundleInfoExtension = ".infab";
inline const std::string DressBundleUiAtlasExtension = ".atlab";
// Textures and backgrounds.
inline const std::string DressBundleTextureExtension = ".texab";
// Model packs and models.
inline const std::string DressBundleModelExtension = ".modab";
inline const std::string DressBundleMaterialExtension = ".matab";

// The folder of a bundle's address: the text before its last "/", with each run of "/" made one. A local folder
// keeps "file:///" and a web folder the "//" after its scheme.
std::string FolderOfBundleUrl(std::string_view url);
// Whether a name or path from the catalogue may become a part of an address below a folder: it has no control
// character and no "\\", and it is made of parts between "/" none of which is empty, "." or "..". So it can never leave
// the folder that it is put under. Blanks and letters of any script are welcome.
bool IsSafeBundlePath(std::string_view path);
// A safe path put under a folder or a base address. Below a web address, every byte but letters, digits, "-", ".",
// "_", "~" and "/" is escaped, so that blanks and other scripts reach the server as the path that they are.
std::string AddressBelow(std::string_view base, std::string_view path);
// The file of a material's bundle: the shader's name with "/" and blanks made "_".
std::string MaterialBundleFile(std::string_view shaderName);

}  // namespace glimmora::ZuliCommon::DressOrganization::ZuliDressAssetHelper
