#pragma once

namespace glimmora {

// The game's scenes. Their names make the keys of the gesture-hint flags, as in "Map_Pinch".
enum class GameSceneId {
  Non = 0,
  Main = 1,
  Map = 2,
  Role = 3,
  Spa = 4,
  MakeUp = 5,
  Dress = 6,
  Photo = 8,
  RedCarpet = 9,
  MusicGame = 10
};

// What every game button carries: the scene that shows it decides what it does.
enum class GameButtonId {
  None = 0,
  Common_Home = 1,
  Common_Next = 2,
  Common_Back = 3,
  Common_Close = 4,
  Common_Shoot = 5,
  Common_Music = 6,
  Common_Map = 7,
  Common_SystemMenu = 9,
  Common_Effect = 10,
  Main_Start = 21,
  Main_ForParents = 22,
  Main_Contest = 23,
  Main_MoreGame = 24,
  Main_Facebook = 25,
  Main_TermsOfUse = 26,
  Dress_Random = 31,
  Photo_ModeSwitch = 42,
  Photo_CameraSwitch = 43,
  Photo_ImageAlbum = 44,
  Photo_ImagePrev = 45,
  Photo_ImageNext = 46,
  Map_Role = 51,
  Map_SPA = 52,
  Map_Makeup = 53,
  Map_Dressup = 54,
  Map_RedCarpet = 55,
  Map_Photo = 57,
  Role_Reset = 61,
  Share_PhotoAlbum = 81,
  Share_Mail = 82,
  Share_Contest = 83,
  Share_Facebook = 84,
  Share_SinaWeibo = 85,
  Share_Btn = 86,
  Award_SignCenter = 91,
  Award_Tips = 92,
};

// The music slots; the game data gives each its tune.
enum class GameBgMusicType {
  MainAndMiniGame,
  MapAndHome,
  Spa,
  DressUpAndMakeUpAndStore,
  CinemaAndPhotoStudio,
  AwardAnimFlow,
  AwardPlayFlow,
};

}  // namespace glimmora
