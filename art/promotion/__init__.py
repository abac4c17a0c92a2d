"""The posters of the studio's own promotions and the example adverts."""
